#include "documents/core/LeitoresTpEventoDFe.h"

#include "documents/core/DedoVAdConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/vkteConversaoCTe.h"

namespace vero::documents::vknConversao {

namespace {

// One line per family, in start-up order (NF-e, CT-e, BP-e, MDF-e): a later
// line under a name already present is ignored by the registry.
constexpr TLeitorTpEventoDFe kLeitores[] = {
    {"NFe", &vknConversaoNFe::StrToTpEventoNFe},
    {"CTe", &vkteConversaoCTe::StrToTpEventoCTe},
    {"BPe", &DedoVAdConversao::StrToTpEventoBPe},
    {"MDFe", &vkmdfeConversaoMDFe::StrToTpEventoMDFe},
};

}  // namespace

std::span<const TLeitorTpEventoDFe> LeitoresTpEventoDFe() { return kLeitores; }

}  // namespace vero::documents::vknConversao
