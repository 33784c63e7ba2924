/*
 * Reads the stored identifier and, unless it is whole and well formed, draws a new one and tries
 * to store it.
 */
#include "game/app/device_id.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

namespace game {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr std::size_t kLength = 32;

std::string RandomId() {
  std::random_device random;
  std::string id(kLength, '\0');
  for (char& digit : id) digit = kDigits[random() % kDigits.size()];
  return id;
}

}  // namespace

std::string LoadDeviceId(const std::string& saveDir) {
  const std::string path = saveDir + "/device-id";
  std::error_code ignored;
  // Opening anything but a plain file might never return.
  if (saveDir.empty() || std::filesystem::is_other(path, ignored)) return RandomId();

  // Starts as zero bytes, which are no digits, so a missing or short file fails the check below:
  // 10 characters read leave 22 zero bytes.
  std::string id(kLength, '\0');
  std::ifstream(path).read(id.data(), kLength);
  if (id.find_first_not_of(kDigits) != std::string::npos) {
    id = RandomId();
    std::ofstream(path) << id << '\n';
  }
  return id;
}

}  // namespace game
