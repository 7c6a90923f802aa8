#include "documents/nfse/providers/ISSCampinas/ISSCampinasProvider.h"

#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

}  // namespace

std::string TextoAssinaturaRpsISSCampinas(const TNFSe& n, const std::string& ATributacao) {
  // The DSF text with the kind of the taker's document before that document.
  std::string t = TextoAssinaturaRpsISSDSF(n, ATributacao);
  const std::string documento = fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF);
  t.insert(t.size() - fnd::Poem_Zeros(documento, 14).size(),
           documento.size() == 11 ? "1" : documento.size() == 14 ? "2" : "3");
  return t;
}

// The settings, client and replies are the DSF ones.
extern const TDefinicaoProvedor kDefinicaoISSCampinas{
    .Escritor = "TNFSeW_ISSCampinas",
    .Leitor = "TNFSeR_ISSCampinas",
};

std::string TVozuNFSeProviderISSCampinas::TextoAssinaturaRps(const TNFSe& ANFSe) {
  return TextoAssinaturaRpsISSCampinas(ANFSe, TipoTributacaoRPSToStr(ANFSe.TipoTributacaoRPS));
}

bool TVozuNFSeProviderISSCampinas::TransacaoDoLote(const TNotasFiscais& ANotas) { return ANotas.Transacao; }

}  // namespace vero::documents::nfse
