#pragma once

namespace modara::host {

struct Phone;

// Each function adds one group of classes to the phone's Java side.

/// Boxes, collections and the executor.
void AddJavaLibrary(Phone& phone);

/// The activity with the store SDK's glue, toasts, intents and the crash reporter.
void AddAndroid(Phone& phone);

/// The business SDK's core: token, channel, usage records and A/B parameters.
void AddSdkCore(Phone& phone);

}  // namespace modara::host
