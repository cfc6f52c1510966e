#pragma once

namespace modara {

/// Form ids. Each is a row of the UIForm table and the asset id of the form's template. They travel
/// as plain ints, in tables, templates and events, so the enumeration converts freely.
struct UIFormType {
  enum : int {
    Undefined = 0,
    UIMainForm = 10000,
    SettingUI = 10001,
    ScoreGuideUI = 10002,
    LaunchUI = 10003,
    GlobalToast = 10004,
    SuccessDialog = 10006,
    FailDialog = 10007,
    ExtraReward = 10008,
    UnlockClothesDialog = 10009,
    LoadingUI = 10010,
    RevokeDialog = 10011,
    ClearDataDialog = 10012,
    GlobalLeaderBoardUI = 10017,
    PhotoUI = 10018,
    DressingRoomUI = 10019,
    DialogUI = 10020,
    WeChatUI = 10021,
    SpecialPlotUI = 10022,
    MapUI = 10023,
    OtherGameUI = 10100,
    TreasureChestUI = 10101,
    LuckSpinUI = 10102,
    GeneralReward = 10103,
    ScratchCardUI = 10104,
    BigTreasureUI = 10105,
    OpenChestUI = 10106,
    CheckNetwork = 10201,
    FacdeInOut = 10202,
    AntiAddict = 10210,
    Face = 10901,
    ClearUserData = 10995,
    TessaryBackDoor = 10996,
    UIFloat = 10997,
    Debug = 10998,
    Max = 10999,
  };
};

}  // namespace modara
