/*
 * Composes a support mail as a single link and passes it to the device. `Open` chooses the
 * mailbox, `Link` escapes and joins the parts, and `Body` gathers the facts anew on each call.
 */
#include "screens/settings/feedback_mail.h"

#include <fmt/core.h>

#include "bridge/sdk/kovra.h"
#include "bridge/sdk/utility.h"
#include "bridge/services/remote_config_manager.h"
#include "engine/platform/device.h"
#include "foundation/util/game_util.h"
#include "foundation/util/time_util.h"

namespace modara {
namespace {

constexpr const char* kLineBreak = "\r\n";

std::string ActivationDate() {
  const DateTime date = TimeUtil::DateTimeFromTimestampS(GameUtil::GetCreateAccountTime());
  // Zero-padded to a fixed width: 5 March 2024 gives "2024-03-05".
  return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

}  // namespace

std::string FeedbackMail::Subject() { return "【绮衣纪】反馈邮件"; }

std::string FeedbackMail::Body() {
  const DeviceFacts& device = Device::Facts();
  const std::string lines[] = {
      "为了方便客服人员帮您尽快定位问题，请保留以下内容",
      "- ID：" + GameUtil::ReverseString(Kovra::Instance().Usage().getToken()),
      "- appname：" + device.appId,
      "- 应用名：绮衣纪",
      "- 手机型号：" + device.name,
      "- 手机系统：" + device.operatingSystem,
      "- 客户端版本号：v" + device.appVersion,
      "- channel_code：" + Utility::GetChannelCode(),
      "- 激活时间：" + ActivationDate(),
  };
  std::string body;
  for (const std::string& line : lines) {
    // The break goes before every line but the first, so the body has none at its end.
    if (!body.empty()) body += kLineBreak;
    body += line;
  }
  return body;
}

std::string FeedbackMail::Link(const std::string& address) {
  // Without the escaping, a "&" or a line break in the text would cut or spoil the link's
  // parameters.
  return "mailto:" + GameUtil::MyEscapeURL(address) +
         "?subject=" + GameUtil::MyEscapeURL(Subject()) + "&body=" + GameUtil::MyEscapeURL(Body());
}

void FeedbackMail::Open() {
  // The holder fills its fields when it starts, which may not have happened yet.
  std::string address = RemoteConfigManager::Instance().feedbackMail;
  // The remote mailbox comes first; the built-in setting is only the fallback.
  if (address.empty()) address = Device::Setting("supportMail");
  if (address.empty()) return;
  Device::OpenUrl(Link(address));
}

}  // namespace modara
