/*
 * Pins down the XML parser's own dialect, the asset records built from its nodes, the order in
 * which registered providers are asked, and the parsing of asset file names. Many expectations
 * differ from standard XML on purpose of the comparison: they record what the parser accepts, so a
 * change there shows up here. Providers are registered in shared static state, which a test must
 * leave empty.
 */
#include "foundation/data/assets/asset_file_info.h"
#include "foundation/data/assets/asset_table_xml_provider.h"
#include "foundation/data/xml/xml_parser.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::HasSubstr;

/// A node as "{key=value ...}", without its name and an empty text.
std::string Outline(const XMLNode& node) {
  // A key can hold a text, a list of child nodes, or neither; a key with neither is printed bare,
  // which tells it from an empty text, printed as "key=".
  std::string outline;
  for (const auto& [key, item] : node.items) {
    const std::string* text = node.GetValue(key);
    if (key == "_name" || (key == "_text" && text->empty())) continue;
    outline += (outline.empty() ? "" : " ") + key;
    if (text) outline += "=" + *text;
    if (const XMLNodeList* list = node.GetNodeList(key)) {
      for (const auto& child : list->Nodes()) outline += Outline(*child);
    }
  }
  return "{" + outline + "}";
}

TEST(XmlParserTest, FollowsItsDialect) {
  // Some results surprise. Either quote mark ends a value, so "it's" stops at "it" and the rest
  // becomes a key. An unquoted value is lost. Without a space before the slash, "a/" is taken as
  // the name of an open node, and the next element lands inside it. Closing names are not
  // compared, and a later text replaces an earlier one.
  const std::pair<const char*, const char*> cases[] = {
      {"", "{}"},
      {"<?xml v='1'?><!-- <b> --><a />tail", "{a{}}"},
      {"<!DOCTYPE x><lost /><!-- --><a />", "{a{}}"},
      {"<a><![CDATA[<b>&amp;]]]></a>", "{a{_text=<b>&amp;]}}"},
      {"<a x='1' y=\"<?/>\" flag/>", "{a{flag x=1 y=<?/>}}"},
      {"<a flag></a>", "{a{flag=}}"},
      {"<a x=\"it's\" />", "{a{s\" x=it}}"},
      {"<a x=1 y='2'/>", "{a{x= y=2}}"},
      {"<a n='1'/><a n='2'></other>", "{a{n=1}{n=2}}"},
      {"<a>one<b />two</a>", "{a{_text=two b{}}}"},
      {"<a/><b />", "{a/{b{}}}"},
  };
  for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(*XMLParser::Parse(text)), outline);
}

// A million open tags must end in an error rather than exhaust the stack.
TEST(XmlParserTest, RefusesWhatItCannotHold) {
  std::string deep;
  for (int i = 0; i < 1'000'000; ++i) deep += "<a>";
  EXPECT_THAT(ErrorOf([&] { XMLParser::Parse(deep); }), HasSubstr("nested"));
  EXPECT_THAT(ErrorOf([] { XMLParser::Parse("<a></a></a>"); }), HasSubstr("never opened"));
  // Attributes and children share one set of keys, so a child can't take the name of an attribute.
  EXPECT_THAT(ErrorOf([] { XMLParser::Parse("<a b='1'><b />"); }), HasSubstr("'b'"));
}

TEST(AssetTableTest, BuildsTheFirstRecordOfAnId) {
  AssetTableXMLProvider provider(R"(<AssetTable>
    <AssetInfo AID="7" NWE="Hat#7" GID="a-b" BDN="x\y/z" RPA="Assets/Hats" EXT="PREFAB"/>
    <AssetInfo AID="7" NWE="Second"/>
    <AssetInfo AID="08" NWE="Padded"/>
    <AssetInfo AID="-9" NWE="Bare" RPA="Assets" EXT="what"/>
  </AssetTable>)");
  const AssetInfo& hat = *provider.AssetInfoByAssetID(7);
  EXPECT_EQ(hat.ProjectPath(), "Assets/Hats/Hat#7.prefab");
  EXPECT_EQ(hat.GUID() + " " + hat.BundleName(), "ab x_y_z");
  // A second lookup returns the same object, so callers may compare records by address.
  EXPECT_EQ(provider.AssetInfoByAssetID(7), &hat);
  // Ids are matched as written: "08" does not answer to 8. The record still counts below, as does
  // the second one with id 7.
  EXPECT_EQ(provider.AssetInfoByAssetID(8), nullptr);
  EXPECT_EQ(provider.AssetInfoByAssetID(-9)->ProjectPath(), "Assets/Bare");
  EXPECT_EQ(provider.CountOfAssetInfo(), 4);

  testing::internal::CaptureStderr();
  // The unclosed root is accepted; the lack of records only leads to a message and a null result.
  EXPECT_EQ(AssetTableXMLProvider("<AssetTable>").AssetInfoByAssetID(7), nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("Can not find 'AssetInfo' node in AssetTable."));
}

TEST(AssetTableTest, AsksWritableProvidersFirstAndNewerBeforeOlder) {
  AssetTableXMLProvider writable("<AssetTable><AssetInfo AID='-1' NWE='writable'/>");
  AssetTableXMLProvider older("<AssetTable><AssetInfo AID='-1' NWE='older'/>");
  AssetTableXMLProvider newer("<AssetTable><AssetInfo AID='-1' NWE='newer'/>");
  AssetTable::RegisterProvider(writable);
  AssetTable::RegisterReadonlyProvider(older);
  AssetTable::RegisterReadonlyProvider(newer);
  // This query covers writable providers only, so a registered read-only one yields false.
  EXPECT_FALSE(AssetTable::IsRegisterProvider(newer));
  EXPECT_THAT(ErrorOf([&] { AssetTable::RegisterProvider(writable); }), HasSubstr("重複註冊 "));

  // Each removal uncovers the next provider in line. It also clears the static table before these
  // local providers go out of scope.
  for (AssetTableXMLProvider* answering : {&writable, &newer, &older}) {
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(-1), answering->AssetInfoByAssetID(-1));
    AssetTable::UnregisterProvider(*answering);
  }
  EXPECT_EQ(AssetTable::AssetInfoByAssetID(-1), nullptr);
  EXPECT_THAT(ErrorOf([&] { AssetTable::UnregisterProvider(older); }), HasSubstr("尚未註冊"));
}

TEST(AssetTableTest, AFileNameTellsItsId) {
  const AssetFileInfo toast("Assets\\GameMain\\Resources\\Prefabs\\UI\\Toast#10004.prefab");
  EXPECT_EQ(toast.AssetID(), 10004);
  EXPECT_EQ(toast.SigleBundleName(), "Prefabs_UI_Toast#10004");
  // Between the '#' and the extension stands "40003.0", which is no whole number, so the id is -1.
  EXPECT_EQ(AssetFileInfo("Atlases/Main#40003.0.png").AssetID(), -1);
}

}  // namespace
}  // namespace modara
