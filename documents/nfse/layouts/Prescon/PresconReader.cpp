/*
 * Turns the returned XML into a note group by group, applying the tables of PresconCampos.h and
 * reading by hand what needs converting. The header decides whether anything is read at all; each
 * other group may be missing and is then skipped. The totals come after the service because they
 * overwrite its service value.
 */
#include "documents/nfse/layouts/Prescon/PresconReader.h"

#include "documents/nfse/layouts/Prescon/PresconCampos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using namespace prescon;  // NOLINT: the layout's tables

// Shortens the calls below and fixes the search to local names, so namespace prefixes do not
// matter.
void Ler(TNFSe& n, const TVozuXmlNode* grupo, Tabela<TNFSe> tabela) {
  LerCampos(n, grupo, tabela, TBuscaCampo::NomeLocal);
}

// The rate as the system sends it ("2.5%"): the percent sign dropped and
// "." taken as the decimal comma of the Brazilian form; 0 when that is no
// number.
double AliquotaTexto(std::string texto) {
  texto = vero::rtl::StringReplace(texto, "%", "", vero::rtl::rfReplaceAll);
  texto = vero::rtl::StringReplace(texto, ".", ",", vero::rtl::rfReplaceAll);
  static const vero::rtl::TFormatSettings kBrasil = vero::rtl::TFormatSettings::BrazilianPortuguese();
  return vero::rtl::StrToFloatDef(texto, 0, kBrasil);
}

}  // namespace

bool TNFSeR_Prescon::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  TNFSe& n = *NFSe;
  const TVozuXmlNode* cabecalho = FilhoLocal(&ARaiz, "NfeCabecario");
  // The misspelt name is tried first and the regular one only when it is absent.
  if (cabecalho == nullptr) cabecalho = FilhoLocal(&ARaiz, "NfeCabecalho");
  // Without a header the note stays as it was, yet the reading still counts as done.
  if (cabecalho == nullptr) return true;
  Ler(n, cabecalho, kCabecalho);
  n.DataEmissao = vero::foundation::TextoParaDataFormato(LerTextoFilho(cabecalho, "dataEmissao"), "DD/MM/YYYY");
  n.Competencia = n.DataEmissao;
  if (LerTextoFilho(cabecalho, "notacancelada") == "1") n.SituacaoNfse = TStatusNFSe::snCancelado;

  if (const TVozuXmlNode* p = FilhoLocal(&ARaiz, "DadosPrestador")) {
    n.Prestador.RazaoSocial = LerTextoFilho(p, "razaoSocial");
    n.Prestador.NomeFantasia = n.Prestador.RazaoSocial;
    Ler(n, p, kPrestador);
  }
  if (const TVozuXmlNode* t = FilhoLocal(&ARaiz, "DadosTomador")) {
    n.Tomador.RazaoSocial = LerTextoFilho(t, "razaoSocial");
    n.Tomador.NomeFantasia = n.Tomador.RazaoSocial;
    Ler(n, t, kTomador);
  }
  // A second pass over the provider's group, this time into the ConstrucaoCivil address.
  if (const TVozuXmlNode* p = FilhoLocal(&ARaiz, "DadosPrestador")) Ler(n, p, kLocalServico);

  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  if (const TVozuXmlNode* d = FilhoLocal(&ARaiz, "DetalhesServico")) {
    s.ItemListaServico = LerTextoFilho(d, "codigo");
    s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
    s.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(d, "descricao"));
    Ler(n, d, kServico);
    // Only the reading as the system's text: a decimal reading first would
    // always be replaced, and it refuses the "%" the system sends.
    v.Aliquota = AliquotaTexto(LerTextoFilho(d, "aliquota"));
    // Needs the values that kServico has just filled.
    v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
    // Only the exact text "0" means not withheld; any other content counts as withheld.
    v.IssRetido = LerTextoFilho(d, "issretido") == "0" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
    n.OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(d, "obs"));
  }
  if (const TVozuXmlNode* t = FilhoLocal(&ARaiz, "Totais")) {
    Ler(n, t, kTotais);
    const double material = LerDecimalFilho(t, "deducaoMaterial");
    // A zero amount adds no item, so the list holds a material deduction only when there is one.
    if (material > 0) {
      TDeducaoCollectionItem& d = *s.Deducao.New();
      d.TipoDeducao = TTipoDeducao::tdMateriais;
      d.ValorDeduzir = material;
    }
  }
  DefinirLinkNFSe();
  return true;
}

}  // namespace vero::documents::nfse
