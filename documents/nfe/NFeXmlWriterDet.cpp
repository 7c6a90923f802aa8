// The items of infNFe: det with its product group (prod and its lists) and
// the tax frame (imposto).

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "documents/nfe/NFeXmlWriterICMS.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;
using vero::foundation::OnlyNumber;

constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view kNumeroItem = "Numero do item";
constexpr std::string_view kSemGTIN = "SEM GTIN";
constexpr std::string_view kXProdHomologacao = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

using escrita::EmBranco;

}  // namespace

void TNFeXmlWriter::AlertarMaximo(std::string_view ID, std::string_view Tag, int Quantidade, int Maximo,
                                  std::string_view Descricao) {
  if (Quantidade > Maximo)
    AdicionarAlerta(ID, Tag, Descricao, std::string(kMaximoOcorrencias) + std::to_string(Maximo));
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDet() {
  TDetCollection& lista = nfe_->det;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (int i = 0; i < lista.Count(); ++i) {
    TDetCollectionItem& item = *lista[i];
    std::unique_ptr<TVozuXmlNode> no = CreateElement("det");
    no->SetAttribute("nItem", std::to_string(item.prod.nItem));
    no->AppendChild(GerarProd(i));
    no->AppendChild(GerarImposto(i));
    if (item.pDevol > Currency()) no->AppendChild(GerarImpostoDevol(i));
    no->AppendChild(
        AddCampo(F::fcTexto, "V01", "infAdProd", 1, 500, 0, item.infAdProd, "Informações adicionais do Produto"));
    no->AppendChild(GerarObsItem(i));
    no->AppendChild(AddCampo(F::fcDecimal2, "V01", "vItem", 1, 15, 0, item.vItem.ToDouble(), "Valor total do Item"));
    no->AppendChild(GerarDFeReferenciado(item.DFeReferenciado));
    result.push_back(std::move(no));
  }
  AlertarMaximo("H02", "nItem", lista.Count(), 990, kNumeroItem);
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarProd(int Indice) {
  TNFe& nfe = *nfe_;
  TProd& prod = nfe.det[Indice]->prod;
  const double versao = nfe.infNFe.versao;
  // Barcodes left empty on recent notes are declared as absent.
  const bool semGTIN =
      versao >= 4.00 && vero::rtl::DateOf(nfe.ide.dEmi) > vero::rtl::EncodeDate(2018, 12, 1);
  auto conferirGTIN = [this](std::string_view ID, std::string_view Tag, std::string_view Desc,
                             const std::string& valor) {
    if (valor.empty() || valor == kSemGTIN) return;
    const std::string msg = vero::foundation::ValidarGTIN(valor);
    if (!msg.empty()) AdicionarAlerta(ID, Tag, Desc, msg);
  };

  std::unique_ptr<TVozuXmlNode> no = CreateElement("prod");
  no->AppendChild(AddCampo(F::fcTexto, "I02", "cProd", 1, 60, 1, prod.cProd, "Código do produto ou serviço"));
  if (semGTIN && EmBranco(prod.cEAN)) prod.cEAN = kSemGTIN;
  no->AppendChild(AddCampo(F::fcTexto, "I03", "cEAN", 0, 14, 1, prod.cEAN, "Código de Barra do Item"));
  conferirGTIN("I03", "cEAN", "Código de Barra do Item", prod.cEAN);
  no->AppendChild(
      AddCampo(F::fcTexto, "I03a", "cBarra", 3, 30, 0, prod.cBarra, "Código de Barras próprio ou de terceiros"));
  if (prod.nItem == 1 && nfe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao && nfe.ide.mod == 65)
    prod.xProd = kXProdHomologacao;
  no->AppendChild(AddCampo(F::fcTexto, "I04", "xProd", 1, 120, 1, prod.xProd, "Descrição do Produto ou Serviço"));
  no->AppendChild(AddCampo(F::fcTexto, "I05", "NCM", 2, 8, versao >= 2.00 ? 1 : 0, prod.NCM, "Código NCM"));
  for (auto& nve : GerarNVE(Indice)) no->AppendChild(std::move(nve));
  const std::string cest = OnlyNumber(prod.CEST);
  constexpr std::string_view descCEST = "Código Identificador da Substitução Tributária";
  if (versao >= 4.00) {
    if (!cest.empty()) {
      no->AppendChild(AddCampo(F::fcTexto, "I05c", "CEST", 7, 7, 1, cest, descCEST));
      no->AppendChild(AddCampo(F::fcTexto, "I05d", "indEscala", 1, 1, 0, nfeConv::IndEscalaToStr(prod.indEscala),
                               "Indicador de Escala de Produção"));
      no->AppendChild(
          AddCampo(F::fcTexto, "I05e", "CNPJFab", 14, 14, 0, prod.CNPJFab, "CNPJ do Fabricante da Mercadoria"));
    }
    no->AppendChild(AddCampo(F::fcTexto, "I05f", "cBenef", 8, 10, 0, prod.cBenef,
                             "Código de Benefício Fiscal na UF aplicado ao item"));
    std::vector<std::unique_ptr<TVozuXmlNode>> gCred;
    GerarGCred(Indice, gCred);
    for (auto& g : gCred) no->AppendChild(std::move(g));
  } else {
    no->AppendChild(AddCampo(F::fcTexto, "I05w", "CEST", 7, 7, 0, cest, descCEST));
  }
  no->AppendChild(AddCampo(F::fcTexto, "I06", "tpCredPresIBSZFM", 1, 1, 0,
                           nfeConv::TpCredPresIBSZFMToStr(prod.tpCredPresIBSZFM),
                           "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito "
                           "presumido na ZFM"));
  no->AppendChild(AddCampo(F::fcTexto, "I06", "EXTIPI", 2, 3, 0, prod.EXTIPI, "EX_TIPI"));
  no->AppendChild(AddCampo(F::fcEspecial, "I08", "CFOP", 4, 4, 1, OnlyNumber(prod.CFOP), "CFOP"));
  no->AppendChild(AddCampo(F::fcTexto, "I09", "uCom", 1, 6, 1, prod.uCom, "Unidade Comercial"));
  no->AppendChild(AddCampo(F::fcDecimal4, "I10", "qCom", 0, 15, 1, prod.qCom.ToDouble(), "Quantidade Comercial"));
  no->AppendChild(AddCampo(TipoCampoValorUnitario, "I10a", "vUnCom", 0, 21, 1, prod.vUnCom,
                           "Valor Unitário de Comercialização"));
  no->AppendChild(AddCampo(F::fcDecimal2, "I11", "vProd", 0, 15, 1, prod.vProd.ToDouble(),
                           "Valor Total Bruto dos Produtos ou Serviços"));
  if (semGTIN && EmBranco(prod.cEANTrib)) prod.cEANTrib = kSemGTIN;
  no->AppendChild(
      AddCampo(F::fcTexto, "I12", "cEANTrib", 0, 14, 1, prod.cEANTrib, "Código de Barra do Item Tributação"));
  conferirGTIN("I12", "cEANTrib", "Código de Barra do Item Tributação", prod.cEANTrib);
  no->AppendChild(AddCampo(F::fcTexto, "I12a", "cBarraTrib", 3, 30, 0, prod.cBarraTrib,
                           "Código de Barras próprio ou de terceiros (Tributação)"));
  no->AppendChild(AddCampo(F::fcTexto, "I13", "uTrib", 1, 6, 1, prod.uTrib, "Unidade Tributável"));
  no->AppendChild(AddCampo(F::fcDecimal4, "I14", "qTrib", 0, 15, 1, prod.qTrib.ToDouble(), "Quantidade Tributável"));
  no->AppendChild(AddCampo(TipoCampoValorUnitario, "I14a", "vUnTrib", 0, 21, 1, prod.vUnTrib,
                           "Valor unitário de Tributação"));
  no->AppendChild(AddCampo(F::fcDecimal2, "I15", "vFrete", 0, 15, 0, prod.vFrete.ToDouble(), "Valor Total do Frete"));
  no->AppendChild(AddCampo(F::fcDecimal2, "I16", "vSeg", 0, 15, 0, prod.vSeg.ToDouble(), "Valor Total do Seguro"));
  no->AppendChild(AddCampo(F::fcDecimal2, "I17", "vDesc", 0, 15, 0, prod.vDesc.ToDouble(), "Valor do desconto"));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "I17a", "vOutro", 0, 15, 0, prod.vOutro.ToDouble(), "Outras Despesas Acessórias"));
  if (versao >= 2.00)
    no->AppendChild(AddCampo(F::fcTexto, "I17b", "indTot", 1, 1, 1, nfeConv::IndTotToStr(prod.indTot),
                             "Indicador de soma no total da NFe"));
  if (versao >= 4.00 && prod.indBemMovelUsado == TIndicadorEx::tieSim)
    no->AppendChild(AddCampo(F::fcTexto, "I17c", "indBemMovelUsado", 1, 1, 1,
                             VozuDFeConversao::IndicadorExToStr(prod.indBemMovelUsado),
                             "Indicador de fornecimento de bem móvel usado"));
  for (auto& di : GerarDI(Indice)) no->AppendChild(std::move(di));
  for (auto& exp : GerarDetExport(Indice)) no->AppendChild(std::move(exp));
  no->AppendChild(AddCampo(F::fcTexto, "I30", "xPed", 1, 15, 0, prod.xPed, "Pedido"));
  no->AppendChild(AddCampo(F::fcTexto, "I31", "nItemPed", 1, 6, 0, OnlyNumber(prod.nItemPed),
                           "Item do Pedido de Compra da DI – adição"));
  no->AppendChild(AddCampo(F::fcTexto, "I70", "nFCI", 36, 36, 0, prod.nFCI, "Número de Controle da FCI"));
  if (versao >= 4.00)
    for (auto& r : GerarRastro(Indice)) no->AppendChild(std::move(r));
  no->AppendChild(GerarVeicProd(Indice));
  for (auto& med : GerarMed(Indice)) no->AppendChild(std::move(med));
  for (auto& arma : GerarArma(Indice)) no->AppendChild(std::move(arma));
  no->AppendChild(GerarComb(Indice));
  no->AppendChild(AddCampo(F::fcTexto, "L109", "nRECOPI", 20, 20, 0, prod.nRECOPI, "Número do RECOPI"));
  if (!EmBranco(prod.nRECOPI) && !NumeroRECOPIValido(prod.nRECOPI))
    AdicionarAlerta("L109", "nRECOPI", "Número do RECOPI", err_msg_invalido);
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarNVE(int Indice) {
  const TNVECollection& lista = nfe_->det[Indice]->prod.NVE;
  constexpr std::string_view desc = "Nomenclatura de Valor Aduaneiro e Estatística";
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TNVECollectionItem* item : lista) {
    result.push_back(AddCampo(F::fcTexto, "I05a", "NVE", 6, 6, 0, item->NVE, desc));
    if (!NVEValida(item->NVE)) AdicionarAlerta("I05a", "NVE", desc, err_msg_invalido);
  }
  AlertarMaximo("I05a", "NVE", lista.Count(), 8, kNumeroItem);
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDI(int Indice) {
  const TDICollection& lista = nfe_->det[Indice]->prod.DI;
  const double versao = nfe_->infNFe.versao;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (int j = 0; j < lista.Count(); ++j) {
    const TDICollectionItem& di = *lista[j];
    std::unique_ptr<TVozuXmlNode> no = CreateElement("DI");
    no->AppendChild(
        AddCampo(F::fcTexto, "I19", "nDI", 1, 15, 1, di.nDI, "Numero do Documento de Importação DI/DSI/DA"));
    no->AppendChild(
        AddCampo(F::fcData, "I20", "dDI", 10, 10, 1, TVariant::DataHora(di.dDI), "Data de registro da DI/DSI/DA"));
    no->AppendChild(AddCampo(F::fcTexto, "I21", "xLocDesemb", 1, 60, 1, di.xLocDesemb, "Local de Desembaraço"));
    constexpr std::string_view descUF = "Sigla da UF onde ocorreu o Desembaraço Aduaneiro";
    no->AppendChild(AddCampo(F::fcTexto, "I22", "UFDesemb", 2, 2, 1, di.UFDesemb, descUF));
    if (!UFValida(di.UFDesemb)) AdicionarAlerta("I22", "UFDesemb", descUF, err_msg_invalido);
    no->AppendChild(AddCampo(F::fcData, "I23", "dDesemb", 10, 10, 1, TVariant::DataHora(di.dDesemb),
                             "Data do Desembaraço Aduaneiro"));
    if (versao >= 3.00) {
      const std::string via = nfeConv::TipoViaTranspToStr(di.tpViaTransp);
      no->AppendChild(AddCampo(F::fcTexto, "I23a", "tpViaTransp", 2, 2, 1, via, "Via de Transporte Internacional"));
      no->AppendChild(AddCampo(F::fcDecimal2, "I23b", "vAFRMM", 0, 15, via == "1" ? 1 : 0, di.vAFRMM.ToDouble(),
                               "Valor da AFRMM"));
      no->AppendChild(AddCampo(F::fcTexto, "I23c", "tpIntermedio", 1, 1, 1,
                               nfeConv::TipoIntermedioToStr(di.tpIntermedio), "Forma de Importação"));
      no->AppendChild(AddCampoCNPJCPF("I23d", "I23d1", di.CNPJCPF, false, true));
      no->AppendChild(AddCampo(F::fcTexto, "I23e", "UFTerceiro", 2, 2, 0, di.UFTerceiro, "Sigla da UF"));
      if (!di.UFTerceiro.empty() && !UFValida(di.UFTerceiro))
        AdicionarAlerta("I23e", "UFTerceiro", "Sigla da UF", err_msg_invalido);
    }
    no->AppendChild(AddCampo(F::fcTexto, "I24", "cExportador", 1, 60, 1, di.cExportador, "Código do exportador"));
    for (auto& adi : GerarAdi(Indice, j)) no->AppendChild(std::move(adi));
    result.push_back(std::move(no));
  }
  AlertarMaximo("I18", "DI", lista.Count(), 100, kNumeroItem);
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarAdi(int Indice, int IndiceDI) {
  const TAdiCollection& lista = nfe_->det[Indice]->prod.DI[IndiceDI]->adi;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TAdiCollectionItem* adi : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("adi");
    no->AppendChild(AddCampo(F::fcInteiro, "I26", "nAdicao", 1, 3, 0, adi->nAdicao, "Numero da Adição"));
    no->AppendChild(AddCampo(F::fcInteiro, "I27", "nSeqAdic", 1, 3, 1, adi->nSeqAdic,
                             "Numero seqüencial do item dentro da adição"));
    no->AppendChild(AddCampo(F::fcTexto, "I28", "cFabricante", 1, 60, 1, adi->cFabricante, "Fabricante"));
    no->AppendChild(AddCampo(F::fcDecimal2, "I29", "vDescDI", 0, 15, 0, adi->vDescDI.ToDouble(),
                             "Valor do desconto do item da DI – adição"));
    no->AppendChild(AddCampo(F::fcTexto, "I29a", "nDraw", 9, 20, 0, adi->nDraw, "Número do Drawback"));
    if (!EmBranco(adi->nDraw) && !NumeroDrawbackValido(adi->nDraw))
      AdicionarAlerta("I29a", "nDraw", "Número do Drawback", err_msg_invalido);
    result.push_back(std::move(no));
  }
  AlertarMaximo("I25", "adi", lista.Count(), 999, kNumeroItem);
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDetExport(int Indice) {
  const TdetExportCollection& lista = nfe_->det[Indice]->prod.detExport;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TdetExportCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("detExport");
    no->AppendChild(AddCampo(F::fcTexto, "I51", "nDraw", 9, 20, 0, item->nDraw, "Número do Drawback"));
    if (!EmBranco(item->nDraw) && !NumeroDrawbackValido(item->nDraw))
      AdicionarAlerta("I51", "nDraw", "Número do Drawback", err_msg_invalido);
    if (!item->nRE.empty() || !item->chNFe.empty()) {
      TVozuXmlNode* ind = no->AppendChild(CreateElement("exportInd"));
      constexpr std::string_view descRE = "Número do Registro de Exportação";
      constexpr std::string_view descChave = "Chave de acesso das NF-e referenciadas";
      ind->AppendChild(AddCampo(F::fcTexto, "I53", "nRE", 12, 12, 1, item->nRE, descRE));
      if (!NumeroREValido(item->nRE)) AdicionarAlerta("I53", "nRE", descRE, err_msg_invalido);
      ind->AppendChild(
          AddCampo(F::fcEspecial, "I54", "chNFe", 44, 44, 1, ExtrairChaveAcesso(item->chNFe), descChave));
      if (!ValidarChaveAcesso(item->chNFe)) AdicionarAlerta("I54", "chNFe", descChave, err_msg_invalido);
      ind->AppendChild(
          AddCampo(F::fcDecimal4, "I55", "qExport", 0, 15, 1, item->qExport.ToDouble(), "Qtde Exportada"));
    }
    result.push_back(std::move(no));
  }
  AlertarMaximo("I50", "detExport", lista.Count(), 500, kNumeroItem);
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarRastro(int Indice) {
  const TRastroCollection& lista = nfe_->det[Indice]->prod.rastro;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TRastroCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("rastro");
    no->AppendChild(AddCampo(F::fcTexto, "I81", "nLote", 1, 20, 1, item->nLote, "Número do Lote do medicamento"));
    no->AppendChild(AddCampo(F::fcDecimal3, "I82", "qLote", 0, 11, 1, item->qLote.ToDouble(),
                             "Quantidade de produto no Lote do medicamento"));
    no->AppendChild(
        AddCampo(F::fcData, "I83", "dFab", 10, 10, 1, TVariant::DataHora(item->dFab), "Data de fabricação"));
    no->AppendChild(
        AddCampo(F::fcData, "I84", "dVal", 10, 10, 1, TVariant::DataHora(item->dVal), "Data de validade"));
    no->AppendChild(AddCampo(F::fcTexto, "I85", "cAgreg", 1, 20, 0, item->cAgreg, "Código de Agregação"));
    result.push_back(std::move(no));
  }
  AlertarMaximo("I80", "rastro", lista.Count(), 500, kNumeroItem);
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarImposto(int Indice) {
  const TImposto& imposto = nfe_->det[Indice]->imposto;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("imposto");
  no->AppendChild(AddCampo(F::fcDecimal2, "M02", "vTotTrib", 1, 15, 0, imposto.vTotTrib.ToDouble(),
                           "Valor Aproximado Total de Tributos"));
  // Credit and debit notes other than a return, and government purchases
  // on receipt of payment, carry no classic tax groups. Otherwise: a
  // service item (ISSQN cSitTrib set, or cListServ from 3.10) writes IPI
  // (3.00 and later) and ISSQN, any other item ICMS, IPI and II; then PIS,
  // PISST, COFINS, COFINSST, and ICMSUFDest when pICMSInterPart > 0.
  if (GeraGruposClassicos()) {
    const double versao = nfe_->infNFe.versao;
    const bool servico = imposto.ISSQN.cSitTrib != TvknISSQNcSitTrib::ISSQNcSitTribVazio ||
                         (versao > 3.00 && !imposto.ISSQN.cListServ.empty());
    if (servico) {
      if (versao >= 3.00) no->AppendChild(GerarIPI(Indice));
      no->AppendChild(GerarISSQN(Indice));
    } else {
      no->AppendChild(GerarICMS(*this, Indice));
      no->AppendChild(GerarIPI(Indice));
      no->AppendChild(GerarII(Indice));
    }
    no->AppendChild(GerarPIS(Indice));
    no->AppendChild(GerarPISST(Indice));
    no->AppendChild(GerarCOFINS(Indice));
    no->AppendChild(GerarCOFINSST(Indice));
    if (imposto.ICMSUFDest.pICMSInterPart > Currency()) no->AppendChild(GerarICMSUFDest(Indice));
  }
  // The reform groups close the item's taxes.
  if (!imposto.IS.CSTIS.empty() && imposto.IS.vBCIS > 0) no->AppendChild(GerarIS(imposto.IS));
  no->AppendChild(GerarIBSCBS(imposto.IBSCBS));
  return no;
}

}  // namespace vero::documents::nfe
