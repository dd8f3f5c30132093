/*
 * Ties a connection to an account, and an account to a mobile number. loadPlayer finds or makes
 * the account and stores its id in the session, from which later requests learn who is asking. A
 * number is bound in two steps: setMobileNumber keeps it as pending and prints a code, and
 * verifyMobileNumber takes the code back. Its reply carries a restore code, with which the next
 * login can reach the account that holds the number.
 */
#include "server/Login.h"

#include "server/Messages.h"
#include "server/Standings.h"
#include "server/Tasks.h"

namespace Server::Login {

namespace {

/// The text with Persian digits turned into ASCII ones; empty if it holds anything but digits.
std::string digitsOf(std::string text) {
    // In UTF-8 the Persian digits are the byte DB followed by B0 to B9, so DB B0 DB B9 becomes
    // "09". Each pair shrinks to one byte, and the search goes on from the same place.
    for (char digit = 0; digit <= 9; ++digit) {
        const std::string persian{'\xDB', static_cast<char>('\xB0' + digit)};
        for (auto at = text.find(persian); at != std::string::npos; at = text.find(persian, at))
            text.replace(at, persian.size(), 1, static_cast<char>('0' + digit));
    }
    return text.find_first_not_of("0123456789") == std::string::npos ? text : "";
}

void printCode(World& world, const Account& account) {
    world.print("The code for " + account.pendingNumber + " is " + account.pendingCode);
}

const Account& accountFor(World& world, const Thrift::PlayerLoadRequestData& device) {
    // Scripted players have no udid, so an empty one would match the first of them in the search
    // by device.
    refuseUnless(!device.udid.empty(), "شناسه\u200Cی دستگاه فرستاده نشده است.");
    // The restore code goes before the device, so that a device with an account of its own can
    // still move to another.
    if (const Account* named =
            world.accounts.find([&](auto& known) { return known.restoreCode == device.restore_code; }))
        return *named;
    // The reply to this device's first login may have been lost, and its restore code with it.
    if (const Account* made = world.accounts.find([&](auto& known) { return known.udid == device.udid; }))
        return *made;
    return world.addPlayer({.udid = device.udid});
}

} // namespace

void loadPlayer(Call& call) {
    World& world = call.world;
    const Account& account = accountFor(world, call.request.playerLoadRequestData);
    call.session.player = account.id;
    call.session.loginChannel = call.request.channel;

    const bool isVerified = !account.mobileNumber.empty();
    // A number still waiting gets its code printed again at each login, until the account has a
    // verified one.
    if (!isVerified && !account.pendingNumber.empty())
        printCode(world, account);

    Thrift::PlayerModel player = ownRecord(world, account);
    player.__set_restore_code(account.restoreCode);
    player.__set_last_load_at(toWire(world.now));
    player.__set_invite_code(account.inviteCode);
    player.__set_invited_by(account.invitedBy);
    player.__set_tutorial_index(account.tutorialIndex);
    player.__set_tutorial_id(account.tutorialId);
    player.__set_theme_id(1);
    // The pending number is shown too, and the verified flag below tells the two apart.
    player.__set_mobile_number(isVerified ? account.mobileNumber : account.pendingNumber);
    player.__set_verified(isVerified);

    Thrift::PlayerLoadResultData result;
    result.__set_player(player);
    result.__set_game_invitation(world.invitationFor(account.id) != nullptr);
    result.__set_social_link("https://example.com/tiluka");
    result.__set_unclaimed_achievements(Tasks::unclaimed(account));
    result.__set_lottery_id(Standings::scoreLottery);
    result.__set_lottery_ids({Standings::scoreLottery, Standings::rankLottery});
    call.reply.__set_playerLoadResultData(result);
}

void setMobileNumber(Call& call) {
    const std::string number = digitsOf(call.request.playerSetMobileNumberData.mobile_number);
    // Counted after the conversion, since a Persian digit takes two bytes. Text with spaces or a
    // plus sign has become empty and is refused here.
    refuseUnless(number.size() == 10 || number.size() == 11, "این شماره درست نیست.");
    Account& account = call.playerToChange();
    // Ten digits lack the leading 0. Adding it gives one spelling per number, which the comparison
    // in verifyMobileNumber relies on. A number verified earlier stays in force meanwhile.
    account.pendingNumber = number.size() == 10 ? "0" + number : number;
    account.pendingCode = std::to_string(call.world.draw(10'000, 99'999));
    printCode(call.world, account);
    call.reply.__set_playerSetMobileNumberData(call.request.playerSetMobileNumberData);
}

void verifyMobileNumber(Call& call) {
    const std::string code = digitsOf(call.request.playerVerifyMobileNumberData.verification_code);
    // With nothing pending the stored code is empty, so an empty entry has to be ruled out by
    // itself.
    refuseUnless(!code.empty() && code == call.player().pendingCode, "کد وارد شده درست نیست.");
    Account& account = call.playerToChange();

    const Account* holder =
        call.world.accounts.find([&](auto& known) { return known.mobileNumber == account.pendingNumber; });
    // If an account already holds the number, it keeps it, and the asker gets that account's
    // restore code instead of a new binding.
    if (!holder) {
        account.mobileNumber = account.pendingNumber;
        holder = &account;
    }
    // Cleared in either case, so a code works once, and only after the number has been copied.
    account.pendingNumber.clear();
    account.pendingCode.clear();

    Thrift::PlayerVerifyMobileNumberData result;
    result.__set_verified(true);
    result.__set_player_restore_code(holder->restoreCode);
    call.reply.__set_playerVerifyMobileNumberData(result);
}

} // namespace Server::Login
