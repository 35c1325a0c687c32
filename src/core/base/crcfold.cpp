#include "core/base/crcfold.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZEL_CRC_FOLD 1
#endif

namespace zel {

#ifdef ZEL_CRC_FOLD

bool crcFoldAvailable() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
}

namespace {

// x^e mod P, bit-reflected and shifted left by one: the low 64 bits of a
// lane (the earlier bytes) move by e = distance + 32, the high ones by
// distance - 32. The fold over four lanes spans 512 bits, over one 128.
constexpr uint64_t kX544 = 0x154442BD4ULL, kX480 = 0x1C6E41596ULL;
constexpr uint64_t kX160 = 0x1751997D0ULL, kX96 = 0x0CCAA009EULL;

__attribute__((target("pclmul,sse2"))) inline __m128i fold(__m128i x, __m128i k, __m128i next) {
  __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
  __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
  return _mm_xor_si128(_mm_xor_si128(lo, hi), next);
}

__attribute__((target("pclmul,sse2"))) inline __m128i load(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

}  // namespace

__attribute__((target("pclmul,sse2"))) void crcFold(const unsigned char* p, std::size_t n,
                                                    uint32_t reg, unsigned char out[16]) {
  // The register joins the first four bytes, as the byte loop would fold them.
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(reg)));
  __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
  p += 64;
  n -= 64;

  const __m128i k4 = _mm_set_epi64x(static_cast<long long>(kX480), static_cast<long long>(kX544));
  while (n >= 64) {
    x0 = fold(x0, k4, load(p));
    x1 = fold(x1, k4, load(p + 16));
    x2 = fold(x2, k4, load(p + 32));
    x3 = fold(x3, k4, load(p + 48));
    p += 64;
    n -= 64;
  }

  const __m128i k1 = _mm_set_epi64x(static_cast<long long>(kX96), static_cast<long long>(kX160));
  __m128i x = fold(fold(fold(x0, k1, x1), k1, x2), k1, x3);
  while (n >= 16) {
    x = fold(x, k1, load(p));
    p += 16;
    n -= 16;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
}

#else

bool crcFoldAvailable() {
  return false;
}

void crcFold(const unsigned char*, std::size_t, uint32_t, unsigned char*) {}

#endif

}  // namespace zel
