// The choices "Phone Call", "Send E-mail" and "Go to Web" offer of a contact's fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/contact_action_choices.h"
#include "store/engine/fixed_text.h"

namespace {

class ContactActionChoicesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitNewGroupFields(&group_); }
  void Set(int field, const char* text) { CopyFixedText(contact_.fields[field], text); }
  std::vector<std::string> Choices(int kind) const {
    return BuildContactChoices(kind, contact_, group_);
  }
  AddressGroup group_{};
  AddressRecord contact_{};
};

TEST_F(ContactActionChoicesTest, ACallTakesFiveDigitsUnderAPhoneLabelOnly) {
  Set(1, "Agent 00712");       // five digits, but the name is no phone
  Set(8, "01632 960 504");     // (H) Phone
  Set(10, "55-12");            // (H) Mobile: four digits
  Set(22, "+44 7700 900123");  // (W) Mobile
  EXPECT_EQ(Choices(kContactActionCall),
            (std::vector<std::string>{"Home Phone!~$#~!**&01632 960 504",
                                      "Work Mobile!~$#~!**&+44 7700 900123"}));
}

TEST_F(ContactActionChoicesTest, MailAndWebTakeTheirAddressesAsWritten) {
  Set(7, "ruth@adams.example");
  Set(11, "WWW.ADAMS.EXAMPLE");  // in capitals: not offered
  Set(23, "see http://adams.example/shop");
  EXPECT_EQ(Choices(kContactActionMail),
            std::vector<std::string>{"Home E-mail!~$#~!**&ruth@adams.example"});
  EXPECT_EQ(Choices(kContactActionWeb),
            std::vector<std::string>{"Work Web!~$#~!**&see http://adams.example/shop"});
}

TEST_F(ContactActionChoicesTest, AChoiceSplitsAtItsFirstSeparator) {
  std::string label = "x", value = "y";
  EXPECT_TRUE(SplitContactChoice("Home Phone!~$#~!**&01!~$#~!**&2", &label, &value));
  EXPECT_EQ(label, "Home Phone");
  EXPECT_EQ(value, "01!~$#~!**&2");
  EXPECT_FALSE(SplitContactChoice("no separator", &label, &value));
  EXPECT_EQ(label + value, "");
}

}  // namespace
