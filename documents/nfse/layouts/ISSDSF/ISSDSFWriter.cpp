// The ISSDSF "RPS"; element tables in ISSDSFCampos.h.

#include "documents/nfse/layouts/ISSDSF/ISSDSFWriter.h"

#include <utility>

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ISSDSF/ISSDSFCampos.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::documents::nfse {

using namespace issdsf;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

namespace {

// An amount as the signature keys it: cents, fifteen digits, no sign.
std::string Centavos(double valor) { return fnd::Poem_Zeros(fnd::OnlyNumber(vero::rtl::FormatFloat("#0.00", valor)), 15); }

}  // namespace

void TNFSeW_ISSDSF::AjustarOpcoes() {
  Opcoes().SuprimirDecimais = true;
  Opcoes().DecimalChar = '.';
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSDSF::CriarRaiz() {
  auto raiz = TNFSeWProprio::CriarRaiz();
  // No name, no attribute: a nameless one would spoil the document.
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (!atributo.empty()) raiz->SetAttribute(atributo, NFSe->InfID.ID);
  return raiz;
}

std::string TNFSeW_ISSDSF::GerarAssinatura(const std::string& ATributacao) const {
  const TNFSe& n = *NFSe;
  const TValores& v = n.Servico.Valores;
  std::string texto = fnd::Poem_Zeros(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, 11);
  texto += fnd::PadRight(n.IdentificacaoRps.Serie, 5);
  texto += fnd::Poem_Zeros(n.IdentificacaoRps.Numero, 12);
  texto += vero::rtl::FormatDateTime("yyyymmdd", n.DataEmissaoRps);
  texto += ATributacao + " ";
  texto += CodigoSituacao;
  texto += v.IssRetido == TnfseIssRetido::stRetencao ? "S" : v.IssRetido == TnfseIssRetido::stNormal ? "N" : "";
  texto += Centavos(v.ValorServicos - v.ValorDeducoes);
  texto += Centavos(v.ValorDeducoes);
  texto += fnd::Poem_Zeros(fnd::OnlyNumber(Atividade(n.Servico.CodigoCnae)), 10);
  texto += fnd::Poem_Zeros(fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF), 14);
  fnd::TVozuOpenSSLUtils openssl;
  const std::string resumo =
      openssl.DigestText(texto, fnd::TVozuOpenSSLAlgorithm::algSHA1, fnd::TVozuDigestOutput::dgoBinary);
  return vero::rtl::LowerCase(fnd::AsciiToHex(resumo));
}

void TNFSeW_ISSDSF::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  const TValores& v = n.Servico.Valores;
  CodigoSituacao = n.StatusRps == TStatusRPS::srCancelado ? "C" : "N";
  const std::string tributacao = Provider.TributacaoToStr(n.Servico.Tributacao);
  const std::string assinatura = GerarAssinatura(tributacao);
  CodigoRecolhimento = v.IssRetido == TnfseIssRetido::stRetencao ? "R" : v.IssRetido == TnfseIssRetido::stNormal ? "A" : "";
  const TFonte f{n, assinatura, CodigoSituacao, CodigoRecolhimento, VozuNFSeXConversao::OperacaoNFSeToStr(n.Servico.Operacao),
                 tributacao};
  GerarCampos<TFonte>(*this, ARaiz, f, kCabecalho);
  if (!n.RpsSubstituido.Numero.empty()) GerarCampos<TFonte>(*this, ARaiz, f, kSubstituicao);
  GerarCampos<TFonte>(*this, ARaiz, f, kTomador);
  if (VersaoNFSe == TVersaoNFSe::ve101) GerarCampos<TFonte>(*this, ARaiz, f, kCodigoServico);
  GerarCampos<TFonte>(*this, ARaiz, f, kTributos);
  ARaiz.AppendChild(GerarCampo(*this, kMotivoCancelamento[n.StatusRps == TStatusRPS::srCancelado ? 0 : 1], f));
  GerarCampos<TFonte>(*this, ARaiz, f, kIntermediario);
  Anexar(ARaiz, GerarDeducoes());
  Anexar(ARaiz, GerarItens());
}

std::string TNFSeW_ISSDSF::TextoTipoDeducao(TTipoDeducao ATipo) { return Provider.TipoDeducaoToStr(ATipo); }

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSDSF::GerarDeducoes() {
  const TDeducaoCollection& lista = NFSe->Servico.Deducao;
  if (lista.Count() == 0) return nullptr;
  auto deducoes = CreateElement("Deducoes");
  for (int i = 0; i < lista.Count(); ++i) {
    const TDeducaoCollectionItem& d = *lista.Items(i);
    const TFonteDeducao fd{d, Provider.DeducaoPorToStr(d.DeducaoPor), TextoTipoDeducao(d.TipoDeducao)};
    deducoes->AppendChild(GerarGrupo<TFonteDeducao>(*this, "Deducao", fd, kDeducao));
  }
  AlertarOcorrencias("#", "Deducao", "", lista.Count(), kMaximoOcorrencias);
  return deducoes;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSDSF::GerarItens() {
  const TItemServicoCollection& lista = NFSe->Servico.ItemServico;
  if (lista.Count() == 0) return nullptr;
  auto itens = CreateElement("Itens");
  for (int i = 0; i < lista.Count(); ++i)
    itens->AppendChild(GerarGrupo<TItemServicoCollectionItem>(*this, "Item", *lista.Items(i), kItem));
  AlertarOcorrencias("#", "Item", "", lista.Count(), kMaximoOcorrencias);
  return itens;
}

}  // namespace vero::documents::nfse
