#include "platform/host/x11/xft_dpi.h"

#include <charconv>
#include <cmath>

namespace platform::host::x11 {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The value of the last line "Xft.dpi: value" of the database, as the X resource manager's own
// merge keeps the last one.
std::optional<std::string_view> XftDpiValue(std::string_view resources) {
  std::optional<std::string_view> value;
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = Trimmed(resources.substr(0, end));
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && Trimmed(line.substr(0, colon)) == "Xft.dpi")
      value = Trimmed(line.substr(colon + 1));
  }
  return value;
}

}  // namespace

std::optional<double> XftDpi(std::string_view resources) {
  const std::optional<std::string_view> value = XftDpiValue(resources);
  if (!value || value->empty()) return std::nullopt;
  double dpi = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), dpi);
  // The whole value must be the number: "19 2" or "192dpi" is as unreadable as "high".
  if (error != std::errc() || end != value->data() + value->size() || !std::isfinite(dpi) || dpi <= 0)
    return std::nullopt;
  return dpi;
}

}  // namespace platform::host::x11
