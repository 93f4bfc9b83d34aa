// Writes the short dice-rattle sound the game plays on a roll.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.6;
constexpr double kKnockSeconds = 0.06;  // long enough for the ringing to die away
constexpr double kPeak = 0.5;           // of full scale: clearly audible, far from clipping
constexpr double kPi = 3.14159265358979323846;

struct Knock {
  double at;     // seconds from the start
  double gain;   // relative loudness
  double pitch;  // Hz of the ringing that gives each hit its body
};

// Uneven gaps and fading hits make it sound like dice settling; the first
// two are a double hit.
constexpr Knock kKnocks[] = {
    {0.000, 1.00, 2900}, {0.012, 0.55, 3400}, {0.085, 0.85, 2500}, {0.170, 0.70, 3100},
    {0.235, 0.60, 2700}, {0.330, 0.45, 3300}, {0.395, 0.30, 2600}, {0.470, 0.20, 3000},
};

// A fixed seed keeps every build's file identical.
class XorShift32 {
 public:
  double nextSigned() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

std::vector<double> synthesize() {
  std::vector<double> mix(static_cast<std::size_t>(kRate * kSeconds), 0.0);
  XorShift32 noise;
  const int knockLength = static_cast<int>(kRate * kKnockSeconds);
  for (const Knock& knock : kKnocks) {
    const int start = static_cast<int>(knock.at * kRate);
    for (int i = 0; i < knockLength && start + i < static_cast<int>(mix.size()); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double click = noise.nextSigned() * std::exp(-t / 0.004);
      const double ring = std::sin(2 * kPi * knock.pitch * t) * std::exp(-t / 0.012);
      mix[start + i] += knock.gain * (0.7 * click + 0.5 * ring);
    }
  }
  return mix;
}

// WAV is little-endian whatever the host is, so bytes are laid out by hand.
void putLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void putTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<unsigned char> encodeWav(const std::vector<double>& samples) {
  double loudest = 0.0;
  for (const double s : samples) loudest = std::fmax(loudest, std::fabs(s));
  const double scale = loudest > 0.0 ? kPeak * 32767.0 / loudest : 0.0;

  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  putTag(out, "RIFF");
  putLE(out, 36 + dataBytes, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLE(out, 16, 4);  // fmt chunk size
  putLE(out, 1, 2);   // PCM
  putLE(out, 1, 2);   // mono
  putLE(out, kRate, 4);
  putLE(out, kRate * 2, 4);  // bytes per second
  putLE(out, 2, 2);          // bytes per frame
  putLE(out, 16, 2);         // bits per sample
  putTag(out, "data");
  putLE(out, dataBytes, 4);
  for (const double s : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(s * scale));
    putLE(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_dice_wav OUT.wav\n");
    return 2;
  }
  const std::vector<unsigned char> wav = encodeWav(synthesize());
  std::ofstream file(argv[1], std::ios::binary);
  file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "make_dice_wav: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
