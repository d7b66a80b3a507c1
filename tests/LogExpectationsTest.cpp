/*
 * Feeds LogExpectations lines by hand and checks when Verify fails. The failing cases wrap it in
 * EXPECT_NONFATAL_FAILURE, which wants exactly one failure holding the given text and keeps it
 * from failing the test itself.
 */
#include "LogExpectations.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

TEST(LogExpectationsTest, DeclaredLinesPassWhetherDeclaredBeforeOrAfter) {
  LogExpectations log;
  log.Hear(LogLevel::Error, "GameManager could not find Unlisted");
  log.Expect("could not find");
  log.Expect("boom");
  log.Hear(LogLevel::Exception, "boom");
  // One declaration may cover several lines: "could not find" also matches the first.
  log.Hear(LogLevel::Error, "game could not find Unlisted");
  log.Hear(LogLevel::Warning, "warnings are not checked");
  log.Verify();
}

TEST(LogExpectationsTest, UndeclaredErrorAndExceptionLinesFailTheTest) {
  LogExpectations log;
  log.Expect("could not find");
  log.Hear(LogLevel::Error, "could not find Unlisted");
  log.Hear(LogLevel::Error, "Prefab Game/Broken: nesting too deep");
  log.Hear(LogLevel::Exception, "boom");
  // The text starts at the heading's end, so the declared line must not be listed first.
  EXPECT_NONFATAL_FAILURE(log.Verify(),
                          "ExpectError:\n  Prefab Game/Broken: nesting too deep\n  boom");
}

TEST(LogExpectationsTest, ADeclarationNoErrorLineMatchedFailsTheTest) {
  LogExpectations log;
  log.Expect("could not find");
  log.Expect("boom");
  log.Hear(LogLevel::Exception, "boom");
  // Hear ignores warnings, so this leaves the declaration unmatched.
  log.Hear(LogLevel::Warning, "could not find Unlisted");
  EXPECT_NONFATAL_FAILURE(log.Verify(), "never came:\n  could not find");
}

}  // namespace
