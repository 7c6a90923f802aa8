/*
 * Builds the Equiplano RPS under the root that GerarFilhos receives, adding the header, taker,
 * services, totals, retentions and IBS/CBS block in that order. GerarServicos decides whether the
 * services go out as one line made from the note's totals or as one line per item, and
 * GerarServico serves both cases. Taker, address and retentions come from the field tables that
 * the reader also walks, so a change to one of those rows affects both directions.
 */
#include "documents/nfse/layouts/Equiplano/EquiplanoWriter.h"

#include "documents/nfse/layouts/Equiplano/EquiplanoCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using namespace equiplano;

namespace {

// The service code's item and sub-item: its digits as a number, then the
// first digit (below 1000) or the first two, and the next two. A code that
// leaves no sub-item digit cannot be sent: the conversion error stands.
void DividirCodigo(const std::string& Codigo, int& Item, int& SubItem) {
  // Going through a number drops leading zeros, which is why the item's width depends on the
  // length. "07.02" becomes 702, three digits, so item 7 and sub-item 2; "14.01" becomes 1401,
  // four digits, so item 14 and sub-item 1. Digits after the sub-item are ignored: 140100 also
  // gives 14 and 1.
  const std::string n = std::to_string(vero::rtl::StrToInt64Def(vero::foundation::OnlyNumber(Codigo), 0));
  const size_t largura = n.size() < 4 ? 1 : 2;
  Item = vero::rtl::StrToInt(n.substr(0, largura));
  SubItem = vero::rtl::StrToInt(n.size() > largura ? n.substr(largura, 2) : std::string());
}

}  // namespace

void TNFSeW_Equiplano::DefinirID() {
  // The number's digits and the series are joined without a separator: number 123 with series 1
  // gives "1231".
  NFSe->InfID.ID = Digitos(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::string TNFSeW_Equiplano::NameSpaceRaiz() const { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }

void TNFSeW_Equiplano::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  // A number without digits, or too large for 64 bits, is written as 0 instead of raising an
  // error.
  ARaiz.AppendChild(AddCampo(F::fcInteiro64, "#1", "nrRps", 1, 15, 1,
                             vero::rtl::StrToInt64Def(Digitos(n.IdentificacaoRps.Numero), 0), ""));
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "nrEmissorRps", 1, 1, 1, n.IdentificacaoRps.Serie, ""));
  ARaiz.AppendChild(AddCampo(F::fcDataHora, "#1", "dtEmissaoRps", 19, 19, 1, TVariant::DataHora(n.DataEmissao), ""));
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "stRps", 1, 1, 1, "1", ""));
  ARaiz.AppendChild(
      AddCampo(F::fcTexto, "#1", "tpTributacao", 1, 1, 1, conv::NaturezaOperacaoToStr(n.NaturezaOperacao), ""));
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "nrCidadeIbgeServico", 0, 7, 0, n.Servico.CodigoMunicipio, ""));
  ARaiz.AppendChild(
      AddCampo(F::fcTexto, "#1", "isIssRetido", 1, 1, 1, Provider.IssRetidoToStr(n.Servico.Valores.IssRetido), ""));
  // The taker needs both a document in CNPJCPF and a name; if either is empty the whole element is
  // left out.
  if (!n.Tomador.IdentificacaoTomador.CNPJCPF.empty() && !n.Tomador.RazaoSocial.empty())
    ARaiz.AppendChild(GerarTomador());
  ARaiz.AppendChild(GerarServicos());
  const TValores& v = n.Servico.Valores;
  ARaiz.AppendChild(AddCampo(F::fcDecimal2, "#1", "vlTotalRps", 1, 15, 1, v.ValorServicos, ""));
  ARaiz.AppendChild(AddCampo(F::fcDecimal2, "#1", "vlLiquidoRps", 1, 15, 1, v.ValorLiquidoNfse, ""));
  ARaiz.AppendChild(GerarGrupo(*this, "retencoes", v, Tabela<TValores>(kRetencoes)));
  // The classification code alone switches the block on: blanks count as empty, and other IBS/CBS
  // data without it is not sent.
  if (!vero::rtl::Trim(n.IBSCBS.valores.trib.gIBSCBS.cClassTrib).empty()) ARaiz.AppendChild(GerarIBSCBS());
  if (v.DescontoIncondicionado > 0)
    ARaiz.AppendChild(AddCampo(F::fcDecimal2, "#1", "vlDesconto", 1, 15, 1, v.DescontoIncondicionado, ""));
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "dsImpostos", 1, 500, 0, v.dsImpostos, ""));
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Equiplano::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("tomador");
  auto documento = CreateElement("documento");
  const std::string digitos = Digitos(t.IdentificacaoTomador.CNPJCPF);
  const std::string& estrangeiro = t.IdentificacaoTomador.DocEstrangeiro;
  // A foreign document comes first and gives "3" whatever CNPJCPF holds. Otherwise 14 digits give
  // "2", and any other length gives "1".
  const char* tipo = !vero::rtl::Trim(estrangeiro).empty() ? "3" : digitos.size() == 14 ? "2" : "1";
  documento->AppendChild(AddCampo(F::fcTexto, "#1", "nrDocumento", 1, 14, 1, digitos, ""));
  documento->AppendChild(AddCampo(F::fcTexto, "#1", "tpDocumento", 1, 1, 1, tipo, ""));
  documento->AppendChild(AddCampo(F::fcTexto, "#1", "dsDocumentoEstrangeiro", 0, 20, 1, estrangeiro, ""));
  no->AppendChild(std::move(documento));
  // The order of these calls is the order of the elements: document, the taker's own rows,
  // address, telephone. The telephone follows the address, so it cannot simply join the kTomador
  // rows.
  GerarCampos(*this, *no, t, Tabela<TDadosTomador>(kTomador));
  GerarCampos(*this, *no, t.Endereco, Tabela<TEndereco>(kEndereco));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "nrTelefone", 0, 20, 1, t.Contato.Telefone, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Equiplano::GerarServicos() {
  auto no = CreateElement("listaServicos");
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  // With no item or just one, a single line is written from the note's own totals, and nullptr
  // tells GerarServico so; a lone item's values are not used. From two items on, each gets its own
  // line.
  if (itens.Count() < 2) {
    no->AppendChild(GerarServico(nullptr));
  } else {
    for (int k = 0; k < itens.Count(); ++k) no->AppendChild(GerarServico(itens.Items(k)));
  }
  return no;
}

// AItem may be null, which means the line stands for the whole note. Each value taken from the
// item therefore needs its note-level counterpart beside it, and any new field must handle both
// cases.
std::unique_ptr<TVozuXmlNode> TNFSeW_Equiplano::GerarServico(const TItemServicoCollectionItem* AItem) {
  const TDadosServico& s = NFSe->Servico;
  const TValores& v = s.Valores;
  auto no = CreateElement("servico");
  // The national code and the item/sub-item pair exclude each other. The national code belongs to
  // the note, so when it is filled every line carries the same one and the items' own codes are
  // not looked at.
  if (!vero::rtl::Trim(s.CodigoServicoNacional).empty()) {
    no->AppendChild(AddCampo(F::fcTexto, "#", "nrServico", 1, 12, 0, s.CodigoServicoNacional, ""));
    no->AppendChild(AddCampo(F::fcTexto, "#", "cdNbs", 1, 9, 0, s.CodigoNBS, ""));
  } else {
    // The item's own code is preferred; the note's code serves when there is no item or its
    // CodServico is empty.
    const std::string& codigo =
        AItem != nullptr && !AItem->CodServico.empty() ? AItem->CodServico : s.ItemListaServico;
    int item = 0, subItem = 0;
    DividirCodigo(codigo, item, subItem);
    no->AppendChild(AddCampo(F::fcInteiro, "#1", "nrServicoItem", 1, 2, 1, item, ""));
    no->AppendChild(AddCampo(F::fcInteiro, "#1", "nrServicoSubItem", 1, 2, 1, subItem, ""));
  }
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "vlServico", 1, 15, 1,
                           AItem != nullptr ? AItem->ValorUnitario : v.ValorServicos, ""));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "#1", "vlAliquota", kMinTaxa, kMaxTaxa, 1, AItem != nullptr ? AItem->Aliquota : v.Aliquota, ""));
  // The deduction is the note's, in every line.
  if (v.ValorDeducoes > 0) {
    auto deducao = CreateElement("deducao");
    deducao->AppendChild(AddCampo(F::fcDecimal2, "#1", "vlDeducao", 1, 15, 1, v.ValorDeducoes, ""));
    deducao->AppendChild(AddCampo(F::fcTexto, "#1", "dsJustificativaDeducao", 1, 255, 1, v.JustificativaDeducao, ""));
    no->AppendChild(std::move(deducao));
  }
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "vlBaseCalculo", 1, 15, 1,
                           AItem != nullptr ? AItem->BaseCalculo : v.BaseCalculo, ""));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "#1", "vlIssServico", 1, 15, 1, AItem != nullptr ? AItem->ValorISS : v.ValorIss, ""));
  // Only the note's text goes through Discriminacao(), which converts line breaks; an item's
  // description is passed as it stands.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "dsDiscriminacaoServico", 1, 1024, 1,
                           AItem != nullptr ? AItem->Descricao : Discriminacao(), ""));
  return no;
}

std::string TNFSeW_Equiplano::Discriminacao() {
  const std::string marca = Opcoes().QuebraLinha;
  const std::string& texto = NFSe->Servico.Discriminacao;
  // With no marker set there is nothing to search for, so the text goes out unchanged. Otherwise
  // each marker becomes the provider's line break: with ";" as marker and "|" as break, "a;b" is
  // sent as "a|b".
  if (marca.empty()) return texto;
  return vero::rtl::StringReplace(texto, marca, Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Equiplano::GerarIBSCBS() {
  const TIBSCBSDPS& d = NFSe->IBSCBS;
  auto no = CreateElement("ibsCbs");
  // The block is split into two tables because tpOper and indDest, which stand between them, take
  // their occurrence from settings of this writer, and a constant table cannot hold those.
  // tpEnteGov is written by hand as well, to keep its place between the two.
  GerarCampos(*this, *no, d, Tabela<TIBSCBSDPS>(kIBSCBSAntes));
  no->AppendChild(
      AddCampo(F::fcTexto, "#1", "tpOper", 1, 1, OcorrenciastpOper, conv::tpOperGovNFSeToStr(d.tpOper), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "tpEnteGov", 1, 1, 0, dfe::tpEnteGovToStr(d.tpEnteGov), ""));
  no->AppendChild(
      AddCampo(F::fcTexto, "#1", "indDest", 1, 1, OcorrenciasindDest, conv::indDestToStr(d.indDest), ""));
  GerarCampos(*this, *no, d, Tabela<TIBSCBSDPS>(kIBSCBSDepois));
  return no;
}

}  // namespace vero::documents::nfse
