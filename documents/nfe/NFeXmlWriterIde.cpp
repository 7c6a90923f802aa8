// The identification group (ide) and its referenced documents (NFref).

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;

// Ends in a space because GerarNFref appends the limit to it, giving "... Máximo 999".
constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr int kMaximoNFref = 999;

// Model 1 before layout 4.00; models 1 and 2 from it.
bool ValidarModeloRefNF(int modelo, double versao) {
  if (versao < 4.00) return modelo == 1;
  return modelo == 1 || modelo == 2;
}

bool SoDigitos(std::string_view texto) {
  // An empty text has no offending character and would pass the loop, so it is refused first;
  // otherwise AddCampoInteiroDeTexto would hand it to std::stoll, which throws on it.
  if (texto.empty()) return false;
  for (char c : texto)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// The model keeps some integer fields as text. A text of digits is written
// as the integer (padded to the minimum length); any other text, the empty
// one included, goes through the digits check instead, so it becomes an
// alert rather than a failed conversion.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::AddCampoInteiroDeTexto(std::string_view ID, std::string_view Tag,
                                                                    int16_t Min, int16_t Max,
                                                                    const std::string& Valor,
                                                                    std::string_view Descricao) {
  // Eighteen digits always fit a signed 64-bit integer, whose maximum has nineteen, so std::stoll
  // cannot overflow here. Longer texts take the other path even when they are all digits. Signs
  // and spaces fail SoDigitos and go there too.
  if (SoDigitos(Valor) && Valor.size() <= 18)
    return AddCampo(F::fcInteiro64, ID, Tag, Min, Max, 1, static_cast<int64_t>(std::stoll(Valor)), Descricao);
  return AddCampo(F::fcEspecial, ID, Tag, Min, Max, 1, Valor, Descricao);
}

// Which fields ide carries, and in which form the dates go, hangs on the
// version and on the values; the fields themselves are the tables'.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIde() {
  using campos::kIde;
  const TNFe& nfe = *nfe_;
  const TIde& ide = nfe.ide;
  const double versao = nfe.infNFe.versao;
  const TContextoCampos ctx = escrita::Contexto(*this);
  // Three helpers cover the fields: campo takes the value from ide through the table, dataComFuso
  // supplies a date already converted with the offset of the issuer's State, and alertarInvalido
  // reports a bad value under the table's own ID, tag and description.
  auto campo = [&](const TDescricaoCampo<TIde>& c) { return GerarCampo(*this, c, ide, ctx); };
  auto dataComFuso = [&](const TDescricaoCampo<TIde>& c, TDateTime valor) {
    return GerarCampoValor(*this, c, vero::foundation::DateTimeWithTimeZone(valor, ide.cUF), ctx);
  };
  auto alertarInvalido = [&](const TDescricaoCampo<TIde>& c) {
    AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  };

  // The order of the appends below is the order of the elements in the XML, so a new field must go
  // in at its layout position and not at the end.
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ide");
  no->AppendChild(campo(CampoDe(kIde, "cUF")));
  // A failed check only adds an alert. The field has already been appended, so the element is
  // still complete and the caller judges the alerts.
  if (!CodigoUFValido(ide.cUF)) alertarInvalido(CampoDe(kIde, "cUF"));
  no->AppendChild(campo(CampoDe(kIde, "cNF")));
  no->AppendChild(campo(CampoDe(kIde, "natOp")));
  if (versao < 4.00) no->AppendChild(campo(CampoDe(kIde, "indPag")));
  no->AppendChild(campo(CampoDe(kIde, "mod")));
  no->AppendChild(campo(CampoDe(kIde, "serie")));
  no->AppendChild(campo(CampoDe(kIde, "nNF")));
  if (versao >= 3.00) {
    no->AppendChild(dataComFuso(CampoDe(kIde, "dhEmi"), ide.dEmi));
    // The exit date belongs to model 55 only, and a zero date means it was not given. An NFC-e
    // therefore never carries dhSaiEnt, even if the note holds a value.
    if (ide.mod == 55 && ide.dSaiEnt != 0) no->AppendChild(dataComFuso(CampoDe(kIde, "dhSaiEnt"), ide.dSaiEnt));
  } else {
    // Before 3.00 the exit moment is split into a date and a time. The date field is always
    // requested, while the time is requested only when an exit date exists, since both are read
    // from the same dSaiEnt.
    no->AppendChild(GerarCampo(*this, CampoDe(campos::kIde200, "dEmi"), ide, ctx));
    no->AppendChild(GerarCampo(*this, CampoDe(campos::kIde200, "dSaiEnt"), ide, ctx));
    if (ide.dSaiEnt > 0) no->AppendChild(GerarCampo(*this, CampoDe(campos::kIde200, "hSaiEnt"), ide, ctx));
  }
  no->AppendChild(campo(CampoDe(kIde, "dPrevEntrega")));
  no->AppendChild(campo(CampoDe(kIde, "tpNF")));
  if (versao >= 3.00) no->AppendChild(campo(CampoDe(campos::kIde300, "idDest")));
  no->AppendChild(campo(CampoDe(kIde, "cMunFG")));
  if (!CodigoMunicipioValido(ide.cMunFG)) alertarInvalido(CampoDe(kIde, "cMunFG"));
  // Zero stands for not given. The test keeps an unset municipality from being written and from
  // raising an invalid-code alert.
  if (ide.cMunFGIBS > 0) {
    no->AppendChild(campo(CampoDe(kIde, "cMunFGIBS")));
    if (!CodigoMunicipioValido(ide.cMunFGIBS)) alertarInvalido(CampoDe(kIde, "cMunFGIBS"));
  }
  // The references change place with the version: here, after the municipality, before 3.00, and
  // after the contingency fields from 3.00. The two conditions exclude each other, so GerarNFref
  // runs once and its limit alert cannot be raised twice.
  if (versao < 3.00)
    for (auto& ref : GerarNFref()) no->AppendChild(std::move(ref));
  no->AppendChild(campo(CampoDe(kIde, "tpImp")));
  no->AppendChild(campo(CampoDe(kIde, "tpEmis")));
  no->AppendChild(campo(CampoDe(kIde, "cDV")));
  no->AppendChild(campo(CampoDe(kIde, "tpAmb")));
  no->AppendChild(campo(CampoDe(kIde, "finNFe")));
  // A note has a single purpose, so at most one of the debit and credit types is written, and
  // neither before 4.00.
  if (versao >= 4.00 && ide.finNFe == TvknFinalidadeNFe::fnDebito)
    no->AppendChild(campo(CampoDe(campos::kIde400, "tpNFDebito")));
  if (versao >= 4.00 && ide.finNFe == TvknFinalidadeNFe::fnCredito)
    no->AppendChild(campo(CampoDe(campos::kIde400, "tpNFCredito")));
  if (versao >= 3.00) {
    no->AppendChild(campo(CampoDe(campos::kIde300, "indFinal")));
    no->AppendChild(campo(CampoDe(campos::kIde300, "indPres")));
  }
  if (versao >= 4.00) no->AppendChild(campo(CampoDe(campos::kIde400, "indIntermed")));
  no->AppendChild(campo(CampoDe(kIde, "procEmi")));
  no->AppendChild(campo(CampoDe(kIde, "verProc")));
  // Either value brings in both fields. A justification without a date still requests dhCont,
  // which lets the field's own check see the missing half.
  if (ide.dhCont > 0 || !ide.xJust.empty()) {
    // From 3.00 with the State's offset; before, without it.
    if (versao >= 3.00)
      no->AppendChild(dataComFuso(CampoDe(kIde, "dhCont"), ide.dhCont));
    else
      no->AppendChild(GerarCampoValor(*this, campos::kDhCont200, vero::foundation::DateTimeTodh(ide.dhCont), ctx));
    no->AppendChild(campo(CampoDe(kIde, "xJust")));
  }
  if (versao >= 3.00)
    for (auto& ref : GerarNFref()) no->AppendChild(std::move(ref));
  no->AppendChild(GerarGCompraGov());
  no->AppendChild(GerarGPagAntecipado());
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarNFref() {
  const TNFrefCollection& lista = nfe_->ide.NFref;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  // The capacity is reserved for the whole list up front; each item then yields exactly one node,
  // in the list's order.
  result.reserve(static_cast<size_t>(lista.Count()));
  for (const TNFrefCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("NFref");
    // The tests are independent, not alternatives: an item with both an access key and a filled
    // refNF puts two children under one NFref, and an item with nothing filled gives an empty
    // NFref.
    if (!item->refNFe.empty() || !item->refNFeSig.empty()) no->AppendChild(GerarRefNFe(*item));
    if (item->refNF.nNF > 0) no->AppendChild(GerarRefNF(item->refNF));
    if (item->refNFP.nNF > 0) no->AppendChild(GerarRefNFP(item->refNFP));
    if (!item->refCTe.empty()) no->AppendChild(GerarRefCTe(item->refCTe));
    // The ECF reference is recognised by its counter, which is text, so the test is for empty
    // instead of for a positive number.
    if (!item->refECF.nCOO.empty()) no->AppendChild(GerarRefECF(item->refECF));
    result.push_back(std::move(no));
  }
  // Exceeding the limit truncates nothing. With 1000 references all 1000 nodes are returned, along
  // with one alert.
  if (lista.Count() > kMaximoNFref)
    AdicionarAlerta("B12a", "NFref", "Quantidade de Documento Fiscal",
                    std::string(kMaximoOcorrencias) + std::to_string(kMaximoNFref));
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefNFe(const TNFrefCollectionItem& Item) {
  using campos::kRefNFe;
  // The full key takes precedence: when both are filled, refNFeSig is not written. Only refNFe
  // goes through the access key check.
  if (!Item.refNFe.empty()) {
    auto no = GerarCampo(*this, kRefNFe, Item);
    if (!ValidarChaveAcesso(Item.refNFe)) AdicionarAlerta(kRefNFe.ID, kRefNFe.Tag, kRefNFe.Descricao, err_msg_invalido);
    return no;
  }
  return GerarCampo(*this, campos::kRefNFeSig, Item);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefNF(const TRefNF& refNF) {
  const double versao = nfe_->infNFe.versao;
  using campos::kRefNF;
  // Each check follows its own field, so the alerts come out in the order of the elements. None of
  // them stops the group from being built.
  auto campo = [&](const TDescricaoCampo<TRefNF>& c) { return GerarCampo(*this, c, refNF); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("refNF");
  no->AppendChild(campo(CampoDe(kRefNF, "cUF")));
  if (!CodigoUFValido(refNF.cUF)) AdicionarAlerta("B15", "cUF", "Código IBGE da UF", err_msg_invalido);
  no->AppendChild(campo(CampoDe(kRefNF, "AAMM")));
  if (!AnoMesValido(refNF.AAMM)) AdicionarAlerta("B16", "AAMM", "Ano e Mês", "Periodo inválido");
  // The CNPJ's own rules: digits only, and its check digits.
  no->AppendChild(AddCampoCNPJ("B17", refNF.CNPJ, 1058, true));
  no->AppendChild(campo(CampoDe(kRefNF, "mod")));
  // The accepted models depend on the note's layout version: model 2 raises the alert in a 3.10
  // note and passes in a 4.00 one.
  if (!ValidarModeloRefNF(refNF.mod, versao))
    AdicionarAlerta("B18", "mod", "Modelo do Documento Fiscal", "Modelo de documento inválido");
  no->AppendChild(campo(CampoDe(kRefNF, "serie")));
  no->AppendChild(campo(CampoDe(kRefNF, "nNF")));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefNFP(const TRefNFP& refNFP) {
  using campos::kRefNFP;
  auto campo = [&](const TDescricaoCampo<TRefNFP>& c) { return GerarCampo(*this, c, refNFP); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("refNFP");
  no->AppendChild(campo(CampoDe(kRefNFP, "cUF")));
  if (!CodigoUFValido(refNFP.cUF)) AdicionarAlerta("B20b", "cUF", "Código IBGE da UF", err_msg_invalido);
  no->AppendChild(campo(CampoDe(kRefNFP, "AAMM")));
  if (!AnoMesValido(refNFP.AAMM)) AdicionarAlerta("B20c", "AAMM", "Ano e Mês", "Periodo inválido");
  // The note holds one text for either document, so both IDs are passed, B20d for the CNPJ and
  // B20e for the CPF.
  no->AppendChild(AddCampoCNPJCPF("B20d", "B20e", refNFP.CNPJCPF, true, true));
  no->AppendChild(campo(CampoDe(kRefNFP, "IE")));
  // Here the model is text, unlike the integer in refNF. "4" is written as 04, while "4A" goes
  // through the digits check and becomes an alert.
  no->AppendChild(AddCampoInteiroDeTexto("B20f", "mod", 2, 2, refNFP.mod, "Modelo do Documento Fiscal"));
  no->AppendChild(campo(CampoDe(kRefNFP, "serie")));
  no->AppendChild(campo(CampoDe(kRefNFP, "nNF")));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefCTe(const std::string& refCTe) {
  using campos::kRefCTe;
  // The key extracted from the text is what gets written, but the check below receives the text as
  // the note holds it.
  auto no = GerarCampoValor(*this, kRefCTe, ExtrairChaveAcesso(refCTe));
  if (!ValidarChaveAcesso(refCTe)) AdicionarAlerta(kRefCTe.ID, kRefCTe.Tag, kRefCTe.Descricao, err_msg_invalido);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefECF(const TRefECF& refECF) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("refECF");
  no->AppendChild(GerarCampo(*this, campos::kRefECFMod, refECF));
  // With a minimum of three digits, "7" becomes 007; the counter below is padded to six, so "123"
  // becomes 000123.
  no->AppendChild(AddCampoInteiroDeTexto("B20l", "nECF", 3, 3, refECF.nECF, "Número de ordem seqüencial do ECF"));
  no->AppendChild(AddCampoInteiroDeTexto("B20m", "nCOO", 6, 6, refECF.nCOO,
                                         "Número do Contador de Ordem de Operação - COO"));
  return no;
}

}  // namespace vero::documents::nfe
