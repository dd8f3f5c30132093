/*
 * Checks which links may be handed on for opening, with web and store links on one side and
 * anything that could reach a local file on the other.
 */
#include "Engine/Desktop/Links.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Links, TheWebAndTheStoresAreOpenedAndNothingThatLeadsToALocalFile) {
    for (const char* link : {"https://example.org/a?b=c", "HTTP://example.org", "bazaar://details?id=a.b"})
        EXPECT_TRUE(isSafeToOpen(link)) << link;
    // The scheme alone does not decide: "http:/../../etc/passwd" names no host.
    for (const char* link : {"", "/etc/passwd", "run.desktop", "--help", "//host/share", "file:///etc/passwd",
                             "FILE://localhost/etc/passwd", " file:/etc/passwd", "http:/../../etc/passwd",
                             "admin:///etc", "smb://localhost/c", "view-source:file:///etc/passwd", "javascript:1"})
        EXPECT_FALSE(isSafeToOpen(link)) << link;
}

} // namespace
} // namespace Engine
