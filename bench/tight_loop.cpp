// The floor the benchmark compares against: the same work as a program's load and summary
// in a plain loop with no screens, no checks beyond the parse and no dialogue. Reads the
// whole file at once, parses each line with from_chars, sorts (velkori) and sums.
//   tight_loop velkori FILE         load, sort, mean, median, variance
//   tight_loop tivarne FILE FILE    two single-precision samples, mean and variance each
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string slurp(const char* path) {
  std::string text;
  int fd = ::open(path, O_RDONLY);
  if (fd < 0) return text;
  char block[1 << 16];
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
    text.append(block, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

template <class T>
std::vector<T> parse(const std::string& text) {
  std::vector<T> values;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    T v{};
    std::from_chars_result r = std::from_chars(p, end, v);
    if (r.ec == std::errc()) values.push_back(v);
    p = static_cast<const char*>(std::memchr(r.ptr, '\n', static_cast<std::size_t>(end - r.ptr)));
    if (!p) break;
    ++p;
  }
  return values;
}

template <class T>
void mean_and_variance(const std::vector<T>& x, double* mean, double* variance) {
  double sum = 0;
  for (T v : x) sum += v;
  *mean = sum / static_cast<double>(x.size());
  double squares = 0;
  for (T v : x) squares += (v - *mean) * (v - *mean);
  *variance = squares / static_cast<double>(x.size() - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "velkori") == 0) {
    std::vector<double> x = parse<double>(slurp(argv[2]));
    if (x.size() < 2) return 1;
    std::sort(x.begin(), x.end());
    double mean = 0, variance = 0;
    mean_and_variance(x, &mean, &variance);
    double median = x.size() % 2 ? x[x.size() / 2] : (x[x.size() / 2 - 1] + x[x.size() / 2]) / 2;
    std::printf("%zu %.5f %.5f %.5f %.5f\n", x.size(), mean, median, variance, std::sqrt(variance));
    return 0;
  }
  if (argc >= 4 && std::strcmp(argv[1], "tivarne") == 0) {
    for (int i = 2; i < 4; ++i) {
      std::vector<float> x = parse<float>(slurp(argv[i]));
      if (x.size() < 2) return 1;
      double mean = 0, variance = 0;
      mean_and_variance(x, &mean, &variance);
      std::printf("%zu %.4f %.4f\n", x.size(), mean, std::sqrt(variance));
    }
    return 0;
  }
  std::fprintf(stderr, "usage: tight_loop velkori FILE | tivarne FILE FILE\n");
  return 2;
}
