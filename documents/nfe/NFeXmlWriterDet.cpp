// The items of infNFe: det with its product group (prod and its lists) and
// the tax frame (imposto).

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "documents/nfe/NFeXmlWriterICMS.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents::nfe {

namespace {

namespace nfeConv = vknConversaoNFe;
using vero::foundation::OnlyNumber;

// Ends in a space because AlertarMaximo appends the limit to it, giving for example "... Máximo
// 990".
constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view kNumeroItem = "Numero do item";
// Serves both as the text written for an absent barcode and as the value conferirGTIN skips, so
// the two uses have to stay the same.
constexpr std::string_view kSemGTIN = "SEM GTIN";
constexpr std::string_view kXProdHomologacao = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

using escrita::EmBranco;
using campos::kProd;

}  // namespace

void TNFeXmlWriter::AlertarMaximo(std::string_view ID, std::string_view Tag, int Quantidade, int Maximo,
                                  std::string_view Descricao) {
  // The limit itself is still accepted: with a maximum of 990, 990 entries pass and 991 raise the
  // alert.
  if (Quantidade > Maximo)
    AdicionarAlerta(ID, Tag, Descricao, std::string(kMaximoOcorrencias) + std::to_string(Maximo));
}

// Builds one det per item, in list order. The position i is what the builders use to find the item
// again, so the list must not change while the loop runs. Optional builders may return nothing,
// and their result goes to AppendChild untested. The order of the calls is the order of the
// elements in the XML, which the NF-e schema fixes.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDet() {
  TDetCollection& lista = nfe_->det;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (int i = 0; i < lista.Count(); ++i) {
    TDetCollectionItem& item = *lista[i];
    std::unique_ptr<TVozuXmlNode> no = CreateElement("det");
    // The number comes from the model and not from the position i, so gaps or repeats in
    // prod.nItem reach the XML as they are.
    no->SetAttribute("nItem", std::to_string(item.prod.nItem));
    no->AppendChild(GerarProd(i));
    no->AppendChild(GerarImposto(i));
    // A default Currency is zero, so the group is written for a percentage above zero.
    if (item.pDevol > Currency()) no->AppendChild(GerarImpostoDevol(i));
    no->AppendChild(GerarCampo(*this, campos::kInfAdProd, item));
    no->AppendChild(GerarObsItem(i));
    no->AppendChild(GerarCampo(*this, campos::kVItem, item));
    no->AppendChild(GerarDFeReferenciado(item.DFeReferenciado));
    result.push_back(std::move(no));
  }
  // Checked after the loop, so a long list gives one alert and not one for each extra item.
  AlertarMaximo("H02", "nItem", lista.Count(), 990, kNumeroItem);
  return result;
}

// Writes prod in schema order, so a new field has to be inserted at its place and not at the end.
// Where the note is changed on the way (cEAN, xProd, cEANTrib), the change comes before the field
// is written. The checks come after it and only add alerts: a value they refuse stays in the XML.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarProd(int Indice) {
  TNFe& nfe = *nfe_;
  TProd& prod = nfe.det[Indice]->prod;
  const double versao = nfe.infNFe.versao;
  // Barcodes left empty on recent notes are declared as absent.
  const bool semGTIN =
      versao >= 4.00 && vero::rtl::DateOf(nfe.ide.dEmi) > vero::rtl::EncodeDate(2018, 12, 1);
  auto conferirGTIN = [this](std::string_view ID, std::string_view Tag, std::string_view Desc,
                             const std::string& valor) {
    // An empty code and the "SEM GTIN" text are no barcodes, so neither goes to the validator.
    if (valor.empty() || valor == kSemGTIN) return;
    // ValidarGTIN answers with a message; an empty one means the code was accepted.
    const std::string msg = vero::foundation::ValidarGTIN(valor);
    if (!msg.empty()) AdicionarAlerta(ID, Tag, Desc, msg);
  };

  // The context depends on TipoCampoPercentual, which GerarXml sets from the version. On a writer
  // where GerarXml has not run, the default of two decimals would apply even to a 4.00 note.
  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TProd>& c) { return GerarCampo(*this, c, prod, ctx); };
  // The unit values take the layout's format (GerarXml's choice).
  auto valorUnitario = [&](TDescricaoCampo<TProd> c) {
    // The description is taken by value, so the format changes in this copy and the shared kProd
    // table stays intact. GerarXml chooses ten decimals from 2.00 on and four before.
    c.Formato = TipoCampoValorUnitario;
    return campo(c);
  };

  // Which fields are written, with which occurrence, hangs on the version,
  // the values and the environment: the layout's rules, kept here.
  std::unique_ptr<TVozuXmlNode> no = CreateElement("prod");
  no->AppendChild(campo(CampoDe(kProd, "cProd")));
  // The date test behind semGTIN drops the time and is strict: a 4.00 note issued at any hour of 1
  // December 2018 keeps its empty cEAN, one issued on 2 December gets the text. Blank means empty
  // once trimmed.
  if (semGTIN && EmBranco(prod.cEAN)) prod.cEAN = kSemGTIN;
  no->AppendChild(campo(CampoDe(kProd, "cEAN")));
  conferirGTIN("I03", "cEAN", "Código de Barra do Item", prod.cEAN);
  no->AppendChild(campo(CampoDe(kProd, "cBarra")));
  // Depends on the item's own number, not on its position in the list. The homologation text
  // replaces xProd in the note itself, so the former description is gone after the run.
  if (prod.nItem == 1 && nfe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao && nfe.ide.mod == 65)
    prod.xProd = kXProdHomologacao;
  no->AppendChild(campo(CampoDe(kProd, "xProd")));
  TDescricaoCampo<TProd> ncm = CampoDe(kProd, "NCM");
  // Changed in a local copy, so the NCM becomes optional for this note alone and the table keeps
  // its own occurrence.
  if (versao < 2.00) ncm.Ocorrencias = 0;
  no->AppendChild(campo(ncm));
  for (auto& nve : GerarNVE(Indice)) no->AppendChild(std::move(nve));
  if (versao >= 4.00) {
    // A CEST without a single digit counts as not given, and then indEscala and CNPJFab are left
    // out with it. cBenef and the gCred entries do not depend on the CEST.
    if (!OnlyNumber(prod.CEST).empty()) {
      no->AppendChild(campo(CampoDe(kProd, "CEST", "I05c")));
      no->AppendChild(campo(CampoDe(campos::kProd400, "indEscala")));
      no->AppendChild(campo(CampoDe(campos::kProd400, "CNPJFab")));
    }
    no->AppendChild(campo(CampoDe(campos::kProd400, "cBenef")));
    std::vector<std::unique_ptr<TVozuXmlNode>> gCred;
    GerarGCred(Indice, gCred);
    for (auto& g : gCred) no->AppendChild(std::move(g));
  } else {
    // The tag is the same as in the 4.00 branch but the field ID differs, so the third argument of
    // CampoDe selects which of the two descriptions is used.
    no->AppendChild(campo(CampoDe(kProd, "CEST", "I05w")));
  }
  no->AppendChild(campo(CampoDe(kProd, "tpCredPresIBSZFM")));
  no->AppendChild(campo(CampoDe(kProd, "EXTIPI")));
  no->AppendChild(campo(CampoDe(kProd, "CFOP")));
  no->AppendChild(campo(CampoDe(kProd, "uCom")));
  no->AppendChild(campo(CampoDe(kProd, "qCom")));
  no->AppendChild(valorUnitario(CampoDe(kProd, "vUnCom")));
  no->AppendChild(campo(CampoDe(kProd, "vProd")));
  // Decided apart from cEAN: a product with a barcode in cEAN and none in cEANTrib gets the text
  // in cEANTrib alone.
  if (semGTIN && EmBranco(prod.cEANTrib)) prod.cEANTrib = kSemGTIN;
  no->AppendChild(campo(CampoDe(kProd, "cEANTrib")));
  conferirGTIN("I12", "cEANTrib", "Código de Barra do Item Tributação", prod.cEANTrib);
  no->AppendChild(campo(CampoDe(kProd, "cBarraTrib")));
  no->AppendChild(campo(CampoDe(kProd, "uTrib")));
  no->AppendChild(campo(CampoDe(kProd, "qTrib")));
  no->AppendChild(valorUnitario(CampoDe(kProd, "vUnTrib")));
  no->AppendChild(campo(CampoDe(kProd, "vFrete")));
  no->AppendChild(campo(CampoDe(kProd, "vSeg")));
  no->AppendChild(campo(CampoDe(kProd, "vDesc")));
  no->AppendChild(campo(CampoDe(kProd, "vOutro")));
  if (versao >= 2.00) no->AppendChild(campo(CampoDe(kProd, "indTot")));
  // Written for "yes" only; any other value leaves the tag out.
  if (versao >= 4.00 && prod.indBemMovelUsado == TIndicadorEx::tieSim)
    no->AppendChild(campo(CampoDe(kProd, "indBemMovelUsado")));
  for (auto& di : GerarDI(Indice)) no->AppendChild(std::move(di));
  for (auto& exp : GerarDetExport(Indice)) no->AppendChild(std::move(exp));
  no->AppendChild(campo(CampoDe(kProd, "xPed")));
  no->AppendChild(campo(CampoDe(kProd, "nItemPed")));
  no->AppendChild(campo(CampoDe(kProd, "nFCI")));
  if (versao >= 4.00)
    for (auto& r : GerarRastro(Indice)) no->AppendChild(std::move(r));
  no->AppendChild(GerarVeicProd(Indice));
  for (auto& med : GerarMed(Indice)) no->AppendChild(std::move(med));
  for (auto& arma : GerarArma(Indice)) no->AppendChild(std::move(arma));
  no->AppendChild(GerarComb(Indice));
  no->AppendChild(campo(CampoDe(kProd, "nRECOPI")));
  // A blank number is simply not given and raises no alert; a filled one has to pass the check.
  if (!EmBranco(prod.nRECOPI) && !NumeroRECOPIValido(prod.nRECOPI))
    AdicionarAlerta("L109", "nRECOPI", "Número do RECOPI", err_msg_invalido);
  return no;
}

// Writes one NVE element per entry, straight under prod. An entry that fails the check is still
// written, and its alert reuses the ID, tag and description of the field.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarNVE(int Indice) {
  const TNVECollection& lista = nfe_->det[Indice]->prod.NVE;
  const TDescricaoCampo<TNVECollectionItem>& c = campos::kNVE;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TNVECollectionItem* item : lista) {
    result.push_back(GerarCampo(*this, c, *item));
    if (!NVEValida(item->NVE)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  AlertarMaximo("I05a", "NVE", lista.Count(), 8, kNumeroItem);
  return result;
}

// Builds one DI per import declaration of the item, each closed by its own adi elements. Both the
// item's position and the declaration's are needed to reach those.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDI(int Indice) {
  using campos::kDI;
  const TDICollection& lista = nfe_->det[Indice]->prod.DI;
  const double versao = nfe_->infNFe.versao;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (int j = 0; j < lista.Count(); ++j) {
    const TDICollectionItem& di = *lista[j];
    auto campo = [&](const TDescricaoCampo<TDICollectionItem>& c) { return GerarCampo(*this, c, di, ctx); };
    std::unique_ptr<TVozuXmlNode> no = CreateElement("DI");
    no->AppendChild(campo(CampoDe(kDI, "nDI")));
    no->AppendChild(campo(CampoDe(kDI, "dDI")));
    no->AppendChild(campo(CampoDe(kDI, "xLocDesemb")));
    const TDescricaoCampo<TDICollectionItem>& uf = CampoDe(kDI, "UFDesemb");
    no->AppendChild(campo(uf));
    // UFDesemb is checked even when empty, unlike UFTerceiro below, which is checked only when
    // filled.
    if (!UFValida(di.UFDesemb)) AdicionarAlerta(uf.ID, uf.Tag, uf.Descricao, err_msg_invalido);
    no->AppendChild(campo(CampoDe(kDI, "dDesemb")));
    if (versao >= 3.00) {
      no->AppendChild(campo(CampoDe(kDI, "tpViaTransp")));
      // The AFRMM is due on sea transport (code 1).
      TDescricaoCampo<TDICollectionItem> afrmm = CampoDe(kDI, "vAFRMM");
      // Ocorrencias is raised to 1 in a local copy, which makes vAFRMM required for this
      // declaration. With any other transport code the table's own occurrence stays.
      if (nfeConv::TipoViaTranspToStr(di.tpViaTransp) == "1") afrmm.Ocorrencias = 1;
      no->AppendChild(campo(afrmm));
      no->AppendChild(campo(CampoDe(kDI, "tpIntermedio")));
      no->AppendChild(AddCampoCNPJCPF("I23d", "I23d1", di.CNPJCPF, false, true));
      const TDescricaoCampo<TDICollectionItem>& terceiro = CampoDe(kDI, "UFTerceiro");
      no->AppendChild(campo(terceiro));
      if (!di.UFTerceiro.empty() && !UFValida(di.UFTerceiro))
        AdicionarAlerta(terceiro.ID, terceiro.Tag, terceiro.Descricao, err_msg_invalido);
    }
    no->AppendChild(campo(CampoDe(kDI, "cExportador")));
    for (auto& adi : GerarAdi(Indice, j)) no->AppendChild(std::move(adi));
    result.push_back(std::move(no));
  }
  AlertarMaximo("I18", "DI", lista.Count(), 100, kNumeroItem);
  return result;
}

// Writes the additions of one declaration, so the limit of 999 counts per DI and not per item.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarAdi(int Indice, int IndiceDI) {
  const TAdiCollection& lista = nfe_->det[Indice]->prod.DI[IndiceDI]->adi;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TAdiCollectionItem* adi : lista) {
    result.push_back(GerarGrupo(*this, "adi", *adi, campos::kAdi, ctx));
    if (!EmBranco(adi->nDraw) && !NumeroDrawbackValido(adi->nDraw))
      AdicionarAlerta("I29a", "nDraw", "Número do Drawback", err_msg_invalido);
  }
  AlertarMaximo("I25", "adi", lista.Count(), 999, kNumeroItem);
  return result;
}

// Writes one detExport per entry: the drawback number first, then exportInd when the entry refers
// to an indirect export. A blank drawback number is not checked.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDetExport(int Indice) {
  using campos::kExportInd;
  const TdetExportCollection& lista = nfe_->det[Indice]->prod.detExport;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TdetExportCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("detExport");
    no->AppendChild(GerarCampo(*this, campos::kNDrawExport, *item, ctx));
    if (!EmBranco(item->nDraw) && !NumeroDrawbackValido(item->nDraw))
      AdicionarAlerta("I51", "nDraw", "Número do Drawback", err_msg_invalido);
    // Either nRE or chNFe opens the group; qExport alone does not. Once it is open, both numbers
    // are written and checked, including one that was left empty.
    if (!item->nRE.empty() || !item->chNFe.empty()) {
      // AppendChild hands ownership to no and returns a plain pointer, which is used to fill the
      // group in place.
      TVozuXmlNode* ind = no->AppendChild(CreateElement("exportInd"));
      const TDescricaoCampo<TdetExportCollectionItem>& re = CampoDe(kExportInd, "nRE");
      const TDescricaoCampo<TdetExportCollectionItem>& chave = CampoDe(kExportInd, "chNFe");
      ind->AppendChild(GerarCampo(*this, re, *item, ctx));
      if (!NumeroREValido(item->nRE)) AdicionarAlerta(re.ID, re.Tag, re.Descricao, err_msg_invalido);
      ind->AppendChild(GerarCampo(*this, chave, *item, ctx));
      if (!ValidarChaveAcesso(item->chNFe)) AdicionarAlerta(chave.ID, chave.Tag, chave.Descricao, err_msg_invalido);
      ind->AppendChild(GerarCampo(*this, CampoDe(kExportInd, "qExport"), *item, ctx));
    }
    result.push_back(std::move(no));
  }
  AlertarMaximo("I50", "detExport", lista.Count(), 500, kNumeroItem);
  return result;
}

// Does not look at the version itself; GerarProd calls it from 4.00 on.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarRastro(int Indice) {
  const TRastroCollection& lista = nfe_->det[Indice]->prod.rastro;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TRastroCollectionItem* item : lista) result.push_back(GerarGrupo(*this, "rastro", *item, campos::kRastro, ctx));
  AlertarMaximo("I80", "rastro", lista.Count(), 500, kNumeroItem);
  return result;
}

// Writes imposto in three parts: vTotTrib, the classic groups and the reform groups. The last part
// stands outside the GeraGruposClassicos test, so a note without classic taxes can still carry IS
// and IBSCBS.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarImposto(int Indice) {
  const TImposto& imposto = nfe_->det[Indice]->imposto;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("imposto");
  no->AppendChild(GerarCampo(*this, campos::kVTotTrib, imposto));
  // Credit and debit notes other than a return, and government purchases
  // on receipt of payment, carry no classic tax groups. Otherwise: a
  // service item (ISSQN cSitTrib set, or cListServ from 3.10) writes IPI
  // (3.00 and later) and ISSQN, any other item ICMS, IPI and II; then PIS,
  // PISST, COFINS, COFINSST, and ICMSUFDest when pICMSInterPart > 0.
  if (GeraGruposClassicos()) {
    const double versao = nfe_->infNFe.versao;
    // Either sign is enough. An item with cListServ filled and no cSitTrib is a service in 3.10 or
    // 4.00, but in 3.00 it takes the ICMS branch, because the comparison is strict.
    const bool servico = imposto.ISSQN.cSitTrib != TvknISSQNcSitTrib::ISSQNcSitTribVazio ||
                         (versao > 3.00 && !imposto.ISSQN.cListServ.empty());
    if (servico) {
      // Below 3.00 a service item gets ISSQN without IPI.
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
  // GerarIBSCBS sets GerouIBSCBS when it writes the group, and GerarIBSCBSTot writes nothing
  // unless that flag is set. The items therefore have to be built before the totals, as
  // GerarInfNFe does.
  no->AppendChild(GerarIBSCBS(imposto.IBSCBS));
  return no;
}

}  // namespace vero::documents::nfe
