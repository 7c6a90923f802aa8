#include "documents/nfse/providers/ISSCampinas/ISSCampinasProvider.h"

#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

// An amount of the signature text: its cents, fifteen digits.
std::string Centavos(double valor) {
  return fnd::Poem_Zeros(fnd::OnlyNumber(vero::rtl::FormatFloat("#0.00", valor)), 15);
}

}  // namespace

std::string TextoAssinaturaRpsISSCampinas(const TNFSe& n, const std::string& ATributacao) {
  const TValores& v = n.Servico.Valores;
  std::string t = fnd::Poem_Zeros(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, 11);
  t += fnd::PadRight(n.IdentificacaoRps.Serie, 5);
  t += fnd::Poem_Zeros(n.IdentificacaoRps.Numero, 12);
  t += vero::rtl::FormatDateTime("yyyymmdd", n.DataEmissao);
  t += fnd::PadRight(ATributacao, 2);
  t += n.SituacaoNfse == TStatusNFSe::snNormal ? "N" : n.SituacaoNfse == TStatusNFSe::snSubstituido ? "C" : "";
  t += v.IssRetido == TnfseIssRetido::stNormal ? "N" : v.IssRetido == TnfseIssRetido::stRetencao ? "S" : "";
  t += Centavos(v.ValorServicos);
  t += Centavos(v.ValorDeducoes);
  t += fnd::Poem_Zeros(fnd::OnlyNumber(n.Servico.CodigoCnae), 10);
  const std::string documento = fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF);
  t += documento.size() == 11 ? "1" : documento.size() == 14 ? "2" : "3";
  t += fnd::Poem_Zeros(documento, 14);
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
