// The X server as the host sees it without the SHAPE extension, for as long as one of these lives
// (Xvfb always has the extension): the host's query of it is answered no.
#pragma once

class ServerWithoutShape {
 public:
  ServerWithoutShape();
  ~ServerWithoutShape();
  ServerWithoutShape(const ServerWithoutShape&) = delete;
  ServerWithoutShape& operator=(const ServerWithoutShape&) = delete;
};
