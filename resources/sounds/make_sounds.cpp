// Writes the five default alarm sounds "sound1.wav" .. "sound5.wav" (alarm kinds 3 to 7) into
// the folder given as the first argument: short, distinct tones as 16-bit mono PCM at 22050 Hz.
// Usage: make_sounds <folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One note: frequency (0 = silence), length in seconds; the notes of a sound follow each other.
struct Note {
  double frequency;
  double seconds;
};

void AddNote(std::vector<std::int16_t>* samples, const Note& note) {
  int count = static_cast<int>(note.seconds * kRate);
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    // A soft start and a decay, so that notes do not click.
    double envelope = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / note.seconds);
    double value = note.frequency > 0 ? std::sin(2 * kPi * note.frequency * t) * envelope : 0;
    samples->push_back(static_cast<std::int16_t>(value * 12000));
  }
}

void PutLittleEndian(std::string* out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const std::string& path, const std::vector<Note>& notes) {
  std::vector<std::int16_t> samples;
  for (const Note& note : notes) AddNote(&samples, note);
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string file = "RIFF";
  PutLittleEndian(&file, 36 + dataBytes, 4);
  file += "WAVEfmt ";
  PutLittleEndian(&file, 16, 4);         // format chunk size
  PutLittleEndian(&file, 1, 2);          // PCM
  PutLittleEndian(&file, 1, 2);          // mono
  PutLittleEndian(&file, kRate, 4);      // samples per second
  PutLittleEndian(&file, kRate * 2, 4);  // bytes per second
  PutLittleEndian(&file, 2, 2);          // block align
  PutLittleEndian(&file, 16, 2);         // bits per sample
  file += "data";
  PutLittleEndian(&file, dataBytes, 4);
  for (std::int16_t sample : samples) PutLittleEndian(&file, static_cast<std::uint16_t>(sample), 2);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 2;
  }
  const std::vector<std::vector<Note>> sounds = {
      {{880, 0.18}, {660, 0.3}},                                      // two-tone chime
      {{523, 0.12}, {659, 0.12}, {784, 0.25}},                        // rising triad
      {{1000, 0.1}, {0, 0.06}, {1000, 0.1}, {0, 0.06}, {1000, 0.1}},  // triple beep
      {{784, 0.12}, {659, 0.12}, {523, 0.25}},                        // falling triad
      {{440, 0.6}},                                                   // low bell
  };
  std::string folder = argv[1];
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    std::string path = folder + "/sound" + std::to_string(i + 1) + ".wav";
    if (!WriteWave(path, sounds[i])) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
