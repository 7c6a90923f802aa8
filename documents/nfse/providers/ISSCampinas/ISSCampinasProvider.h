#pragma once
// Campinas in its own layout: the DSF requests and answers (ISSDSF's steps
// and client rows), with its own RPS signature text, the batch's
// transaction flag taken from the note list, and reply items of bare text
// skipped. On ABRASF 2.03: the family's messages without a namespace, each
// inside one "nfse" operation element.

#include <string>

#include "documents/nfse/providers/ISSDSF/ISSDSFProvider.h"

namespace vero::documents::nfse {

// The 95-character text whose signature an RPS carries: registration,
// series, number, issue date, taxation (ATributacao), situation, ISS
// withheld, services, deductions, CNAE, and the taker's kind ("1" CPF, "2"
// CNPJ, "3" anything else) before its document, each in its width.
std::string TextoAssinaturaRpsISSCampinas(const TNFSe& ANFSe, const std::string& ATributacao);

extern const TDefinicaoProvedor kDefinicaoISSCampinas;
using TVozuNFSeProviderISSCampinasBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderMensagensDSF, kDefinicaoISSCampinas>;

class TVozuNFSeProviderISSCampinas : public TVozuNFSeProviderISSCampinasBase {
 public:
  using TVozuNFSeProviderISSCampinasBase::TVozuNFSeProviderISSCampinasBase;

 protected:
  // The taxation by the RPS's own kind.
  std::string TextoAssinaturaRps(const TNFSe& ANFSe) override;
  // The note list's flag, whatever the notes say.
  bool TransacaoDoLote(const TNotasFiscais& ANotas) override;
  bool IgnoraMensagemSoDeTexto() const override { return true; }
};

}  // namespace vero::documents::nfse
