// The PRM file reads and writes the same under a locale whose decimal separator is a comma.
#include "CKivoProbePRM.h"
#include "KVResult.h"
#include "StoreHelpers.h"
#include "StoreSnapshot.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// glibc keeps an allocation of its own when it loads a locale from LOCPATH; it is not ours.
char* setLocaleQuietly(const char* name)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreGlibcAllocations;
#endif
    return std::setlocale(LC_ALL, name);
}

// Sets the C and the C++ global locale to de_DE.UTF-8 for the test's life.
class CommaLocale {
public:
    CommaLocale()
    {
        active_ = setLocaleQuietly("de_DE.UTF-8") != nullptr;
        if (!active_ && std::getenv("VELTAR_TEST_LOCPATH")) {
            ::setenv("LOCPATH", std::getenv("VELTAR_TEST_LOCPATH"), 1);
            active_ = setLocaleQuietly("de_DE.UTF-8") != nullptr;
        }
        if (active_)
            {
#if defined(__SANITIZE_ADDRESS__)
            __lsan::ScopedDisabler ignoreGlibcAllocations;
#endif
            previous_ = std::locale::global(std::locale("de_DE.UTF-8"));
        }
    }
    ~CommaLocale()
    {
        if (active_)
            std::locale::global(previous_);
        setLocaleQuietly("C");
    }
    bool active() const { return active_; }

private:
    bool active_ = false;
    std::locale previous_;
};

std::string rewriteOnce(const PrmFixtureOptions& options, std::vector<double>& snapshot)
{
    TempDir dir;
    CKivoProbePRM store;
    EXPECT_EQ(readFixture(store, dir, options), kv::ok);
    const double global[8] = {0.5, -0.25, 0.125, 1.0, 1.5, 0.0, 2.0, 0.75};
    EXPECT_EQ(store.updateGlbParam(global), kv::prmRewritten);
    EXPECT_EQ(store.updateTipOffset(D_VECTOR3{1.5, -2.25, 130.0}), kv::prmRewritten);
    CKivoProbePRM again;
    EXPECT_EQ(again.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok);
    snapshot = storeSnapshot(again);
    return dir.read(prmFileName(options.id));
}

TEST(PrmLocale, CommaDecimalLocaleReadsAndWritesTheSameFile)
{
    PrmFixtureOptions options;
    options.withTail = true;
    options.withSurfaces = true;
    std::vector<double> inC, inGerman;
    const std::string fileInC = rewriteOnce(options, inC);

    CommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%.1f", 1.5);
    ASSERT_STREQ(formatted, "1,5") << "the locale is really in force";
    const std::string fileInGerman = rewriteOnce(options, inGerman);
    EXPECT_EQ(fileInGerman, fileInC);
    EXPECT_EQ(inGerman, inC);
}

} // namespace
