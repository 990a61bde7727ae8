// Who took how much of one packet, the player's own share, and the best luck once every share is taken.
#include "engine/widgets/image.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the receipts of one packet, read from the model at each redraw, while the picture, title
// and text are set once from the packet passed in. The packet's config row is copied at the start
// because redraw() needs its share count and total. redraw() sums the receipts first and fills the
// rows after, as fillRow() reads the sums.
class PopGetRedValue : public View<RedValueArgs> {
    void initWidget() override {
        const RedPacket& packet = args().info;
        const RedPacketRow* conf = packetRow(packet.confId);
        _conf = conf ? *conf : RedPacketRow{};
        image("imgPacket").loadTexture(packetPicture(_conf.packetType, PacketPicture::card));
        text("txtTitle").setString(senderOf(packet) + "的红包");
        text("txtText").setString(_conf.text);
        _rows.create(
            *this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 4},
            [this](TableViewCell& row, const RedReceipt& receipt, int index) { fillRow(row, receipt, index); });
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        RedPacketModel& packets = model<RedPacketModel>();
        refreshOn(packets.EVENT_UPDATE_OPENRED, packets.EVENT_UPDATE_LOOKRED);
    }

    void redraw() override {
        const RedPacketModel& packets = model<RedPacketModel>();
        // The model keeps looks and opens apart: openType 1 reads the last look, 2 and 3 the last
        // open. Without stored receipts the list is empty.
        const auto& stored = args().openType == 1 ? packets.getCheckPacket() : packets.getOpenRedPacket();
        std::vector<RedReceipt> receipts =
            stored ? std::vector<RedReceipt>(*stored->receiveList) : std::vector<RedReceipt>();
        // Must come before the rows are set and the receipts moved away. With shares of 5, 8 and 3
        // from a packet of 3, taken is 3, sum 16 and best 8, and allTaken holds.
        _sums = sumReceipts(receipts, model<RoleModel>().getRoleId(), _conf.count);
        text("txtMine").setString(fillText("x$1", _sums.mine));
        text("txtSummary")
            .setString(fillText("已领取$1/$2, 共$3/$4元宝", _sums.taken, _conf.count, _sums.sum, _conf.total));
        _rows.set(std::move(receipts), true);
    }

    void fillRow(TableViewCell& row, const RedReceipt& receipt, int index) {
        row.widget("imgAltBg").setVisible(index % 2 == 1);
        row.text("txtName").setString(*receipt.nickname);
        row.text("txtMoney").setString(receipt.money);
        // Receipts that tie for the best share are all marked.
        row.widget("imgBest").setVisible(_sums.allTaken && receipt.money == _sums.best);
    }

    RedPacketRow _conf;
    ReceiptSums _sums;
    ListOf<RedReceipt> _rows;
};

}  // namespace

VIEW_CLASS(pop_get_redvalue, PopGetRedValue, {.desc = "红包详情", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
