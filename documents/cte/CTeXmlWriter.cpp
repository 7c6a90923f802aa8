/*
 * Builds the XML tree of a CT-e, CT-e OS, simplified CT-e or GTV-e from the TCTe object it points
 * to. GerarXml settles the model, the version and the access key first, because the group builders
 * read them from ModeloDF, VersaoDF and the document itself. It then creates the root, and
 * GerarInfCTe appends the groups in the order each model needs. A builder returns null for a group
 * that is to be left out, and the caller hands that straight to AppendChild. Bad values do not
 * stop the run: the field is still written and an alert joins ListaDeAlertas.
 */
#include "documents/cte/CTeXmlWriter.h"

#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/cte/CTeCampos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte {

namespace {

constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
// Replaces the taker's name in GerarToma when a simplified CT-e is issued in the test environment.
constexpr std::string_view kXNomeHomologacao = "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
// Country code that DefinirMunicipio, GerarToma, GerarToma4 and INSSObrigatorio compare with cPais
// to tell a Brazilian address from one abroad.
constexpr int kCodigoBrasil = 1058;
// City code that stands for a place abroad, written together with the name EXTERIOR and the state
// EX.
constexpr int kCodigoExterior = 9999999;

// The separator is fixed as a point, so the text does not depend on regional settings: 4 becomes
// "4.00".
std::string FormatarVersao(double versao) { return vero::foundation::FloatToString(versao, '.', "#0.00"); }

bool EmBranco(const std::string& texto) { return vero::rtl::Trim(texto).empty(); }

double VersaoDe(TVersaoCTe v) { return VersaoCTeToDbl(v); }

}  // namespace

// Keeps a pointer and no copy, so the TCTe must outlive the writer. Generating the XML also writes
// values back into it, such as the key, the check digit and the signature URI.
TCTeXmlWriter::TCTeXmlWriter(TCTe& ACTe) : cte_(&ACTe) {}

std::unique_ptr<TVozuXmlWriterOptions> TCTeXmlWriter::CreateOptions() {
  return std::make_unique<TCTeXmlWriterOptions>();
}

bool TCTeXmlWriter::DeveGerarAssinatura() {
  // The namespace is spelled out because the member of the same name hides the free function
  // inside the class.
  return vero::documents::DeveGerarAssinatura(Opcoes().TagAssinatura, cte_->Signature);
}

// Raises one alert when the count exceeds the maximum and removes nothing from the XML. With a
// maximum of 10, ten items pass and the eleventh causes the alert.
void TCTeXmlWriter::AlertarOcorrencias(int Quantidade, int Maximo, std::string_view ID, std::string_view Tag,
                                       std::string_view Descricao) {
  if (Quantidade > Maximo)
    AdicionarAlerta(ID, Tag, Descricao, std::string(kMaximoOcorrencias) + std::to_string(Maximo));
}

// The steps depend on each other: model and version choose the groups, the key supplies Id, cDV
// and cCT that GerarInfCTe writes, and the signature URI is taken from that Id. The result is true
// even when alerts were raised, so a caller has to look at ListaDeAlertas to learn of problems.
bool TCTeXmlWriter::GerarXml() {
  TCTe& cte = *cte_;
  // Alerts of an earlier run on the same writer would otherwise mix with those of this one.
  ListaDeAlertas().Clear();
  bool ok = false;
  ModeloDF = StrToModeloCTe(ok, std::to_string(cte.ide.mod));
  VersaoDF = DblToVersaoCTe(ok, cte.infCte.versao);
  // The two simplified types are told apart by tpCTe, which overrides the model just taken from
  // ide.mod. The key below still uses ide.mod itself.
  if (cte.ide.tpCTe == TvkteTipoCTe::tcCTeSimp || cte.ide.tpCTe == TvkteTipoCTe::tcSubstCTeSimpl)
    ModeloDF = TModeloCTe::moCTeSimp;

  // The emission type goes into the key as a number, so its text code is converted back, with 0 if
  // it does not parse.
  ChaveCTe = MontarChaveAcesso(cte.ide.cUF, cte.ide.dhEmi, cte.emit.CNPJ, cte.ide.serie, cte.ide.nCT,
                               vero::rtl::StrToIntDef(vknConversao::TpEmisToStr(cte.ide.tpEmis), 0), cte.ide.cCT,
                               cte.ide.mod);
  // Id, cDV and cCT are stored in the document before any group is built, because GerarIde and
  // GerarInfCTe read them from there. Moving this below GerarInfCTe would write stale values.
  cte.infCte.Id = "CTe" + ChaveCTe;
  cte.ide.cDV = ExtrairDigitoChaveAcesso(ChaveCTe);
  // The 8-digit code from position 36: a code the key builder drew is kept.
  cte.ide.cCT = ExtrairCodigoChaveAcesso(ChaveCTe);

  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::string_view raiz = "CTe";
  std::string_view envoltorio = "cteProc";
  bool versaoNaRaiz = false;
  // Picks the root name and the envelope name that goes with it; the plain CT-e keeps the defaults
  // above. Only GTVe and CTeOS carry the version on the root as well, while infCte has it for all
  // four models.
  switch (ModeloDF) {
    case TModeloCTe::moGTVe: raiz = "GTVe"; envoltorio = "GTVeProc"; versaoNaRaiz = true; break;
    case TModeloCTe::moCTeOS: raiz = "CTeOS"; envoltorio = "cteOSProc"; versaoNaRaiz = true; break;
    case TModeloCTe::moCTeSimp: raiz = "CTeSimp"; envoltorio = "cteSimpProc"; break;
    case TModeloCTe::moCTe: break;
  }
  const std::string versao = FormatarVersao(cte.infCte.versao);
  std::unique_ptr<TVozuXmlNode> cteNode = doc.CreateElement(raiz, NAME_SPACE_CTE);
  if (versaoNaRaiz) cteNode->SetAttribute("versao", versao);
  // Taken before cteNode is moved away. Moving the unique_ptr changes the owner but not the node,
  // so this pointer stays good while the document holds the tree.
  TVozuXmlNode* cteElemento = cteNode.get();
  // A protocol number means the document has been authorised, so the root is wrapped in its
  // envelope and protCTe is added at the end. Without one, the document's own element is the root.
  const bool processado = !cte.procCTe.nProt.empty();
  if (processado) {
    std::unique_ptr<TVozuXmlNode> proc = doc.CreateElement(envoltorio, NAME_SPACE_CTE);
    proc->SetAttribute("versao", versao);
    proc->AppendChild(std::move(cteNode));
    doc.SetRoot(std::move(proc));
  } else {
    doc.SetRoot(std::move(cteNode));
  }

  cteElemento->AppendChild(GerarInfCTe());
  cteElemento->AppendChild(GerarInfCTeSupl());
  if (DeveGerarAssinatura()) {
    // The URI has to name the Id attribute of infCte, which is "CTe" plus the key, with "#" in
    // front to make it a reference within the same XML.
    cte.Signature.URI = "#CTe" + ExtrairChaveAcesso(cte.infCte.Id);
    cteElemento->AppendChild(GerarSignature(cte.Signature));
  }
  // Here Root() is the envelope, so protCTe becomes a sibling placed after the document's own
  // element and its signature.
  if (processado) doc.Root()->AppendChild(GerarProtCTe());
  return true;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCTeSupl() {
  // No QR code text means no infCTeSupl group. The CDATA markers take 12 characters, so the limit
  // of 1000 leaves 988 for the text itself.
  const std::string& qr = cte_->infCTeSupl.qrCodCTe;
  if (qr.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infCTeSupl");
  // Written as it stands, in a CDATA section whose markers count in the
  // length.
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "ZX02", "qrCodCTe", 50, 1000, 1, "<![CDATA[" + qr + "]]>",
                           "Texto com o QR-Code impresso no DACTE", false));
  return no;
}

// The order of the calls is the order of the elements in the XML, and the CT-e schema fixes that
// order, so a new group must go in at its proper place in each model's case. Id must already have
// been set by GerarXml.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfCTe() {
  const TCTe& cte = *cte_;
  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infCte");
  inf->SetAttribute("Id", cte.infCte.Id);
  inf->SetAttribute("versao", FormatarVersao(cte.infCte.versao));
  inf->AppendChild(GerarIde());
  inf->AppendChild(GerarCompl());
  inf->AppendChild(GerarEmit());
  // Version 4.00 takes a list of complement groups and no annulment group; the earlier versions
  // take a single complement followed by the annulment. Only the CT-e and the CT-e OS use this.
  auto complementoEAnulacao = [&] {
    if (VersaoDF == TVersaoCTe::ve400) {
      for (auto& c : GerarInfCteCompLista()) inf->AppendChild(std::move(c));
    } else {
      inf->AppendChild(GerarInfCteComp());
      inf->AppendChild(GerarInfCteAnu());
    }
  };
  switch (ModeloDF) {
    case TModeloCTe::moCTe:
      inf->AppendChild(GerarRem());
      inf->AppendChild(GerarExped());
      inf->AppendChild(GerarReceb());
      inf->AppendChild(GerarDest());
      inf->AppendChild(GerarVPrest());
      inf->AppendChild(GerarImp());
      inf->AppendChild(GerarPgtoVinc());
      inf->AppendChild(GerarInfCTeNorm());
      complementoEAnulacao();
      break;
    case TModeloCTe::moCTeOS:
      // GerarToma has to come before GerarImp here: it turns a taker country of 0 into Brazil, and
      // INSSObrigatorio reads that country later.
      inf->AppendChild(GerarToma());
      inf->AppendChild(GerarVPrest());
      inf->AppendChild(GerarImp());
      inf->AppendChild(GerarPgtoVinc());
      inf->AppendChild(GerarInfCTeNorm());
      complementoEAnulacao();
      break;
    case TModeloCTe::moGTVe:
      inf->AppendChild(GerarRem());
      inf->AppendChild(GerarDest());
      inf->AppendChild(GerarOrigem());
      inf->AppendChild(GerarDestino());
      inf->AppendChild(GerarDetGTV());
      break;
    case TModeloCTe::moCTeSimp:
      inf->AppendChild(GerarToma());
      inf->AppendChild(GerarInfCarga(cte.infCarga));
      for (auto& d : GerarDet()) inf->AppendChild(std::move(d));
      inf->AppendChild(GerarInfModalSimp());
      inf->AppendChild(GerarCobr(cte.cobr));
      inf->AppendChild(GerarInfCteSub(cte.infCteSub));
      inf->AppendChild(GerarImp());
      inf->AppendChild(GerarPgtoVinc());
      inf->AppendChild(GerarTotal());
      break;
  }
  for (auto& a : GerarAutXML()) inf->AppendChild(std::move(a));
  // The group for the technical contact is left out of version 2.00 and written for all models in
  // the others.
  if (VersaoDF != TVersaoCTe::ve200) inf->AppendChild(GerarInfRespTec());
  return inf;
}

// Copies the authorisation data from procCTe with SetContent instead of the field tables, so no
// length or format alert is raised for these values. GerarXml calls it only when nProt is filled.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarProtCTe() {
  const TCTe& cte = *cte_;
  const TProcCTe& p = cte.procCTe;
  std::unique_ptr<TVozuXmlNode> prot = CreateElement("protCTe");
  prot->SetAttribute("versao", FormatarVersao(cte.infCte.versao));
  TVozuXmlNode* inf = prot->AppendChild(CreateElement("infProt"));
  auto texto = [&](std::string_view tag, const std::string& valor) {
    inf->AppendChild(CreateElement(tag))->SetContent(valor);
  };
  texto("tpAmb", vknConversao::TpAmbToStr(p.tpAmb));
  texto("verAplic", p.verAplic);
  texto("chCTe", p.chCTe);
  // In this mask nn stands for minutes, since mm is the month, and the quotes keep the T literal.
  // The suffix from GetUTC depends on both the issuer's state and the date of receipt.
  texto("dhRecbto", vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", p.dhRecbto) +
                        vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(cte.ide.cUF), p.dhRecbto));
  texto("nProt", p.nProt);
  texto("digVal", p.digVal);
  texto("cStat", std::to_string(p.cStat));
  texto("xMotivo", p.xMotivo);
  return prot;
}

// ---- shared routines ----

TCTeXmlWriter::TMunicipio TCTeXmlWriter::DefinirMunicipio(int cPais, const std::string& UF, const std::string& xMun,
                                                          int cMun) {
  // Works out the city code, name and state to be written for an address, without changing the
  // address itself. GerarEndereco and GerarEnderEmit call it before writing the rows, so that all
  // three values agree.
  TMunicipio r{cMun, xMun, UF};
  // Whatever country is not 1058 loses its own city data and becomes 9999999, EXTERIOR, EX. A
  // country of 0 falls here too, which is why GerarToma and GerarToma4 replace 0 first.
  if (cPais != kCodigoBrasil) r = {kCodigoExterior, "EXTERIOR", "EX"};
  // The table lookups below fill a missing code from the name or a missing name from the code, and
  // run only when this option is on.
  if (!Opcoes().NormatizarMunicipios) return r;
  if (r.cMun == 0 && r.xMun != "EXTERIOR") {
    // The table refuses an empty name with an exception; the writer never
    // stops, so the code stays 0 and becomes an alert.
    if (!r.xMun.empty()) r.cMun = ObterCodigoMunicipio(r.xMun, r.UF, Opcoes().PathArquivoMunicipios);
  } else if (r.xMun.empty() && r.cMun != kCodigoExterior) {
    // The lookup works on a copy of the state, so an empty result leaves the state given in the
    // address in place.
    std::string uf = r.UF;
    r.xMun = ObterNomeMunicipio(r.cMun, uf, Opcoes().PathArquivoMunicipios);
    if (!uf.empty()) r.UF = uf;
  }
  return r;
}

namespace {

// The address rows with the city as DefinirMunicipio gave it, the number
// padded when asked, and the code and the State checked after their fields.
template <typename G>
void GerarLinhasEndereco(TCTeXmlWriter& w, TVozuXmlNode& no, const G& ender,
                         const TCTeXmlWriter::TMunicipio& mun) {
  // A template because the issuer's address has its own type yet shares these rows. The table
  // gives the order, and the four tags below take a prepared value in place of the one in the
  // address.
  for (const TDescricaoCampo<G>& c : campos::kEnderecoLinhas<G>) {
    TVariant valor = c.Membro.Valor(ender);
    if (c.Tag == "nro") valor = CompletarCodigo3Digitos(w.Opcoes().CompletarNro, ender.nro);
    else if (c.Tag == "cMun") valor = mun.cMun;
    else if (c.Tag == "xMun") valor = mun.xMun;
    else if (c.Tag == "UF") valor = mun.UF;
    // The field goes in before its check, so an invalid city code or state still appears in the
    // XML along with the alert.
    no.AppendChild(GerarCampoValor(w, c, valor));
    if (c.Tag == "cMun" && !CodigoMunicipioValido(mun.cMun))
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UF" && !UFValida(mun.UF))
      w.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
}

}  // namespace

// The country rows come last and only here; GerarEnderEmit writes the phone in their place.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarEndereco(std::string_view Tag, const TEndereco& Endereco) {
  const TMunicipio mun = DefinirMunicipio(Endereco.cPais, Endereco.UF, Endereco.xMun, Endereco.cMun);
  std::unique_ptr<TVozuXmlNode> no = CreateElement(Tag);
  GerarLinhasEndereco(*this, *no, Endereco, mun);
  GerarCampos(*this, *no, Endereco, campos::kEnderecoPais);
  return no;
}

// ISENTO is written as text in a required field. Otherwise only the digits are kept, so "12.345-6"
// becomes "123456", and the field is optional, so an empty registration causes no alert for being
// absent.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarCampoIE(const std::string& IE, const std::string& UF) {
  constexpr std::string_view kDescricao = "Inscrição Estadual";
  std::unique_ptr<TVozuXmlNode> no;
  if (vero::rtl::Trim(IE) == "ISENTO")
    no = AddCampo(TFormatoCampo::fcTexto, "#041", "IE", 0, 14, 1, IE, kDescricao);
  else
    no = AddCampo(TFormatoCampo::fcTexto, "#041", "IE", 0, 14, 0, vero::foundation::OnlyNumber(IE), kDescricao);
  // The check is optional, uses the registration as it was given, and adds an alert without
  // holding back the field.
  if (Opcoes().ConferirInscricoes && !IEValida(IE, UF)) AdicionarAlerta("#041", "IE", kDescricao, err_msg_invalido);
  return no;
}

// ---- ide ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarIde() {
  using campos::kIde;
  // Builds the identification group field by field, since the fields and their order vary with
  // model and version. CampoDe picks a single row of kIde, while the loops over kIde try each row
  // with the tag and let the version filter decide which are written.
  TIde& ide = cte_->ide;
  const TContextoCampos ctx{TFormatoCampo::fcDecimal2, 1, 5, VersaoDe(VersaoDF)};
  const bool v300 = VersaoDF != TVersaoCTe::ve200;
  const TModeloCTe m = ModeloDF;
  const bool cte = m == TModeloCTe::moCTe;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ide");
  // Rows that do not belong to the current version are dropped here, so the callers below need no
  // version test of their own for them.
  auto campo = [&](const TDescricaoCampo<TIde>& c) {
    if (NaVersao(c, ctx.Versao)) no->AppendChild(GerarCampo(*this, c, ide, ctx));
  };
  auto invalido = [&](const TDescricaoCampo<TIde>& c) { AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido); };

  campo(CampoDe(kIde, "cUF"));
  if (!CodigoUFValido(ide.cUF)) invalido(CampoDe(kIde, "cUF"));
  for (std::string_view tag : {"cCT", "CFOP", "natOp", "forPag", "mod", "serie", "nCT"}) {
    for (const auto& c : kIde)
      if (c.Tag == tag) campo(c);
  }
  for (const auto& c : kIde)
    if (c.Tag == "dhEmi") campo(c);
  for (std::string_view tag : {"tpImp", "tpEmis", "cDV", "tpAmb", "tpCTe"}) {
    for (const auto& c : kIde)
      if (c.Tag == tag) campo(c);
  }
  if (m != TModeloCTe::moGTVe) campo(CampoDe(kIde, "procEmi"));
  campo(CampoDe(kIde, "verProc"));
  if (v300 && cte && ide.indGlobalizado == TIndicador::tiSim) campo(CampoDe(kIde, "indGlobalizado"));
  // The reference to another CT-e exists only in version 2.00. An empty key is accepted; a filled
  // one must pass the key check or it raises an alert.
  if (!v300) {
    const auto& ref = CampoDe(kIde, "refCTE");
    campo(ref);
    const std::string chave = ExtrairChaveAcesso(ide.refCTE);
    if (!chave.empty() && !ValidarChaveAcesso(ide.refCTE)) invalido(ref);
  }
  campo(CampoDe(kIde, "cMunEnv"));
  if (!CodigoMunicipioValido(ide.cMunEnv)) invalido(CampoDe(kIde, "cMunEnv"));
  campo(CampoDe(kIde, "xMunEnv"));
  campo(CampoDe(kIde, "UFEnv"));
  if (!UFValida(ide.UFEnv)) invalido(CampoDe(kIde, "UFEnv"));
  campo(CampoDe(kIde, "modal"));
  campo(CampoDe(kIde, "tpServ"));
  // The same tag has another place and ID in the other models: #027 here, and #036 further down
  // for the CT-e and the GTV-e. The simplified CT-e does not get it.
  if (m == TModeloCTe::moCTeOS) campo(CampoDe(kIde, "indIEToma", "#027"));
  if (m == TModeloCTe::moCTeSimp) {
    campo(CampoDe(kIde, "UFIni", "#028"));
    if (!UFValida(ide.UFIni)) invalido(CampoDe(kIde, "UFIni", "#028"));
    campo(CampoDe(kIde, "UFFim", "#029"));
    if (!UFValida(ide.UFFim)) invalido(CampoDe(kIde, "UFFim", "#029"));
  }
  if (cte || m == TModeloCTe::moCTeOS) {
    // Required in the CT-e, optional in the CT-e OS; only the CT-e's are checked.
    const std::pair<std::string_view, std::string_view> linhas[] = {{"cMunIni", "#028"}, {"xMunIni", "#029"},
                                                                     {"UFIni", "#030"},   {"cMunFim", "#031"},
                                                                     {"xMunFim", "#032"}, {"UFFim", "#033"}};
    for (const auto& [tag, id] : linhas) {
      // A copy of the row, so making the field optional for the CT-e OS does not alter the shared
      // table.
      TDescricaoCampo<TIde> c = campos::Linha<TIde>(kIde, tag, id);
      if (!cte) c.Ocorrencias = 0;
      campo(c);
      if (!cte) continue;
      if ((tag == "cMunIni" && !CodigoMunicipioValido(ide.cMunIni)) ||
          (tag == "cMunFim" && !CodigoMunicipioValido(ide.cMunFim)) || (tag == "UFIni" && !UFValida(ide.UFIni)) ||
          (tag == "UFFim" && !UFValida(ide.UFFim)))
        invalido(c);
    }
  }
  if (cte || m == TModeloCTe::moCTeSimp) {
    campo(CampoDe(kIde, "retira"));
    campo(CampoDe(kIde, "xDetRetira"));
  }
  if (v300 && (cte || m == TModeloCTe::moGTVe)) campo(CampoDe(kIde, "indIEToma", "#036"));
  if (m == TModeloCTe::moGTVe) {
    campo(CampoDe(kIde, "dhSaidaOrig"));
    campo(CampoDe(kIde, "dhChegadaDest"));
  }
  // Both builders are called and each decides for itself from toma4. With its name and
  // registration blank only the first group appears; with a name filled in only the second does.
  if (cte || m == TModeloCTe::moGTVe) {
    no->AppendChild(GerarToma3());
    no->AppendChild(GerarToma4());
  }
  if (m == TModeloCTe::moCTeOS)
    for (auto& p : GerarInfPercurso()) no->AppendChild(std::move(p));
  // The contingency time and its reason are written for this emission type only, and their values
  // are ignored for the others.
  if (ide.tpEmis == TVozuTipoEmissao::teFSDA) {
    for (const auto& c : kIde)
      if (c.Tag == "dhCont") campo(c);
    campo(CampoDe(kIde, "xJust"));
  }
  no->AppendChild(GerarGCompraGov());
  return no;
}

// A name in toma4 means the taker is a third party, so this group is left out. The version is
// tested before the model, so 2.00 gives toma03 whatever the model, then GTVe gives toma, and the
// rest give toma3.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarToma3() {
  const TIde& ide = cte_->ide;
  if (!EmBranco(ide.toma4.xNome)) return nullptr;
  std::string_view tag = "toma3";
  if (VersaoDF == TVersaoCTe::ve200) tag = "toma03";
  else if (ModeloDF == TModeloCTe::moGTVe) tag = "toma";
  return GerarGrupo(*this, tag, ide.toma3, campos::kToma3);
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarToma4() {
  TToma4& t = cte_->ide.toma4;
  if (EmBranco(t.IE) && EmBranco(t.xNome)) return nullptr;
  // Stored in the document itself, before the address is built: DefinirMunicipio would take a
  // country of 0 as abroad and replace the city with EXTERIOR.
  if (t.enderToma.cPais == 0) t.enderToma.cPais = kCodigoBrasil;
  std::unique_ptr<TVozuXmlNode> no = CreateElement(ModeloDF == TModeloCTe::moCTe ? "toma4" : "tomaTerceiro");
  GerarCampos(*this, *no, t, campos::kToma4Toma);
  // A taker abroad has neither CNPJ nor CPF, so the CNPJ field is filled with 14 zeros and CNPJCPF
  // is not read.
  if (t.enderToma.cPais == kCodigoBrasil)
    no->AppendChild(AddCampoCNPJCPF("#039", "#040", t.CNPJCPF, true, true));
  else
    no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#039", "CNPJ", 14, 14, 1, "00000000000000", dsc_cnpj));
  no->AppendChild(GerarCampoIE(t.IE, t.enderToma.UF));
  GerarCampos(*this, *no, t, campos::kToma4);
  no->AppendChild(GerarEndereco("enderToma", t.enderToma));
  GerarCampos(*this, *no, t, campos::kToma4Email);
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarInfPercurso() {
  std::vector<std::unique_ptr<TVozuXmlNode>> r;
  const TinfPercursoCollection& lista = cte_->ide.infPercurso;
  for (const TinfPercursoCollectionItem* item : lista)
    r.push_back(GerarGrupo(*this, "infPercurso", *item, campos::kInfPercurso));
  AlertarOcorrencias(lista.Count(), 10, "#023", "infPercurso");
  return r;
}

// Left out unless the reduction is above zero, even if refDFe has items. Those items have no
// wrapper of their own and follow the group's fields directly.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarGCompraGov() {
  const TgCompraGovReduzido& g = cte_->ide.gCompraGov;
  if (!(g.pRedutor > 0)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "gCompraGov", g, campos::kGCompraGov);
  for (const TrefDFeCollectionItem* item : g.refDFe) GerarCampos(*this, *no, *item, campos::kRefDFe);
  return no;
}

// ---- compl ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarCompl() {
  using campos::kCompl;
  // Decides first whether there is anything to write, then writes it. The emptiness test takes in
  // a part only for the models that write it, and both halves must be changed together, or an
  // empty compl element could appear. For example, a GTV-e with nothing but a flow filled in gives
  // no group, as it never writes fluxo.
  const TCompl& c = cte_->compl_;
  const TModeloCTe m = ModeloDF;
  const TFluxo& f = c.fluxo;
  const bool fluxoVazio = EmBranco(f.xOrig) && f.pass.Count() == 0 && EmBranco(f.xDest) && EmBranco(f.xRota);
  // Both the date kind and the time kind must be given; with only one of them, Entrega is not
  // written.
  const bool entregaInformada = c.Entrega.TipoData != TvkteTipoDataPeriodo::tdNaoInformado &&
                                c.Entrega.TipoHora != TvkteTipoHorarioIntervalo::thNaoInformado;
  bool vazio = EmBranco(c.xCaracAd) && EmBranco(c.xCaracSer) && EmBranco(c.xObs) && c.ObsCont.Count() == 0 &&
               c.ObsFisco.Count() == 0;
  if (m != TModeloCTe::moCTeSimp) vazio = vazio && EmBranco(c.xEmi);
  if (m != TModeloCTe::moGTVe) vazio = vazio && fluxoVazio;
  if (m == TModeloCTe::moCTe) vazio = vazio && !entregaInformada && EmBranco(c.origCalc) && EmBranco(c.destCalc);
  if (vazio) return nullptr;

  std::unique_ptr<TVozuXmlNode> no = CreateElement("compl");
  auto campo = [&](std::string_view tag, std::string_view id = {}) {
    no->AppendChild(GerarCampo(*this, campos::Linha<TCompl>(kCompl, tag, id), c));
  };
  campo("xCaracAd");
  campo("xCaracSer");
  if (m != TModeloCTe::moCTeSimp) campo("xEmi");
  if (m != TModeloCTe::moGTVe) no->AppendChild(GerarFluxo());
  if (m == TModeloCTe::moCTe) {
    if (entregaInformada) no->AppendChild(GerarEntrega());
    campo("origCalc");
    campo("destCalc");
    campo("xObs", "#065");
  } else {
    campo("xObs", "#063");
  }
  for (auto& o : GerarObsCont()) no->AppendChild(std::move(o));
  for (auto& o : GerarObsFisco()) no->AppendChild(std::move(o));
  return no;
}

// Uses the same emptiness test as GerarCompl, which counts on this group being there when the flow
// is not empty. The fields are split over two tables because the pass elements stand between the
// origin and the destination.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarFluxo() {
  const TFluxo& f = cte_->compl_.fluxo;
  if (EmBranco(f.xOrig) && EmBranco(f.xDest) && EmBranco(f.xRota) && f.pass.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "fluxo", f, campos::kFluxoOrig);
  for (const TPassCollectionItem* p : f.pass) no->AppendChild(GerarGrupo(*this, "pass", *p, campos::kPass));
  AlertarOcorrencias(f.pass.Count(), 990, "#065", "pass");
  GerarCampos(*this, *no, f, campos::kFluxoDest);
  return no;
}

// Writes one date group and one time group. The kinds on, until and from a given date share
// comData, and the matching three time kinds share comHora. GerarCompl calls it only when both
// kinds are given.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarEntrega() {
  using D = TvkteTipoDataPeriodo;
  using H = TvkteTipoHorarioIntervalo;
  const TEntrega& e = cte_->compl_.Entrega;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("Entrega");
  switch (e.TipoData) {
    case D::tdSemData: no->AppendChild(GerarGrupo(*this, "semData", e.semData, campos::kSemData)); break;
    case D::tdNaData:
    case D::tdAteData:
    case D::tdApartirData: no->AppendChild(GerarGrupo(*this, "comData", e.comData, campos::kComData)); break;
    case D::tdNoPeriodo: no->AppendChild(GerarGrupo(*this, "noPeriodo", e.noPeriodo, campos::kNoPeriodo)); break;
    case D::tdNaoInformado: break;
  }
  switch (e.TipoHora) {
    case H::thSemHorario: no->AppendChild(GerarGrupo(*this, "semHora", e.semHora, campos::kSemHora)); break;
    case H::thNoHorario:
    case H::thAteHorario:
    case H::thApartirHorario: no->AppendChild(GerarGrupo(*this, "comHora", e.comHora, campos::kComHora)); break;
    case H::thNoIntervalo: no->AppendChild(GerarGrupo(*this, "noInter", e.noInter, campos::kNoInter)); break;
    case H::thNaoInformado: break;
  }
  return no;
}

// Serves both ObsCont and ObsFisco, which use the same collection type and differ in tag and
// description.
std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarObs(const TObsContCollection& Lista,
                                                                  std::string_view Tag, std::string_view Descricao) {
  constexpr std::string_view kDescricaoCampo = "Identificação do Campo";
  std::vector<std::unique_ptr<TVozuXmlNode>> r;
  for (const TObsContCollectionItem* item : Lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement(Tag);
    no->SetAttribute("xCampo", item->xCampo);
    // xCampo is an attribute, so the field tables do not check it and it is done by hand. The
    // trimmed text is measured, so 21 characters or a blank raise an alert, while the attribute
    // keeps the text as given.
    const std::string aparado = vero::rtl::Trim(item->xCampo);
    if (TamanhoCampo(aparado) > 20)
      AdicionarAlerta("ZO5", "xCampo", kDescricaoCampo, err_msg_maior);
    else if (aparado.empty())
      AdicionarAlerta("ZO5", "xCampo", kDescricaoCampo, err_msg_vazio);
    GerarCampos(*this, *no, *item, campos::kObsCont);
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(Lista.Count(), 10, "F01", Tag, Descricao);
  return r;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarObsCont() {
  return GerarObs(cte_->compl_.ObsCont, "ObsCont", "Observações de interesse do Contribuite");
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarObsFisco() {
  return GerarObs(cte_->compl_.ObsFisco, "ObsFisco", "Observações de interesse do Fisco");
}

// ---- emit, toma, vPrest ----

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarEmit() {
  using campos::kEmit;
  // The issuer is treated as Brazilian throughout: the country code is fixed both for the CNPJ
  // here and for the city in GerarEnderEmit.
  const TEmit& emit = cte_->emit;
  const TContextoCampos ctx{TFormatoCampo::fcDecimal2, 1, 5, VersaoDe(VersaoDF)};
  std::unique_ptr<TVozuXmlNode> no = CreateElement("emit");
  no->AppendChild(AddCampoCNPJ("#098", emit.CNPJ, kCodigoBrasil, true));
  const TDescricaoCampo<TEmit>& ie = CampoDe(kEmit, "IE");
  no->AppendChild(GerarCampo(*this, ie, emit, ctx));
  if (Opcoes().ConferirInscricoes && !IEValida(emit.IE, emit.enderEmit.UF))
    AdicionarAlerta(ie.ID, ie.Tag, ie.Descricao, err_msg_invalido);
  if (VersaoDF != TVersaoCTe::ve200 && ModeloDF == TModeloCTe::moCTe)
    no->AppendChild(GerarCampo(*this, CampoDe(kEmit, "IEST"), emit, ctx));
  no->AppendChild(GerarCampo(*this, CampoDe(kEmit, "xNome"), emit, ctx));
  no->AppendChild(GerarCampo(*this, CampoDe(kEmit, "xFant"), emit, ctx));
  no->AppendChild(GerarEnderEmit());
  if (ModeloDF != TModeloCTe::moGTVe) {
    // A copy of the row, made optional below version 4.00, where the field is not yet required.
    // The GTV-e never has it.
    TDescricaoCampo<TEmit> crt = CampoDe(campos::kEmitCRT, "CRT");
    if (VersaoDF != TVersaoCTe::ve400) crt.Ocorrencias = 0;
    no->AppendChild(GerarCampo(*this, crt, emit, ctx));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarEnderEmit() {
  const TEnderEmit& e = cte_->emit.enderEmit;
  const TMunicipio mun = DefinirMunicipio(kCodigoBrasil, e.UF, e.xMun, e.cMun);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("enderEmit");
  GerarLinhasEndereco(*this, *no, e, mun);
  GerarCampos(*this, *no, e, campos::kEnderEmitFone);
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarToma() {
  TCTe& cte = *cte_;
  // Not const, because a country of 0 is replaced by Brazil in the document. Besides the address
  // written below, INSSObrigatorio relies on that change. A taker with neither registration nor
  // name gives no group and is left unchanged.
  TToma& t = cte.toma;
  if (EmBranco(t.IE) && EmBranco(t.xNome)) return nullptr;
  if (t.enderToma.cPais == 0) t.enderToma.cPais = kCodigoBrasil;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("toma");
  if (ModeloDF == TModeloCTe::moCTeSimp) GerarCampos(*this, *no, t, campos::kTomaSimp);
  if (t.enderToma.cPais == kCodigoBrasil)
    no->AppendChild(AddCampoCNPJCPF("#064", "#065", t.CNPJCPF, true, true));
  else
    no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#064", "CNPJ", 14, 14, 1, "00000000000000", dsc_cnpj));
  no->AppendChild(GerarCampoIE(t.IE, t.enderToma.UF));
  const bool simplificado =
      cte.ide.tpCTe == TvkteTipoCTe::tcCTeSimp || cte.ide.tpCTe == TvkteTipoCTe::tcSubstCTeSimpl;
  for (const TDescricaoCampo<TToma>& c : campos::kToma) {
    // Only the written value is replaced; the name stored in the document stays as it was.
    if (c.Tag == "xNome" && simplificado && cte.ide.tpAmb == TVozuTipoAmbiente::taHomologacao)
      no->AppendChild(GerarCampoValor(*this, c, std::string(kXNomeHomologacao)));
    else
      no->AppendChild(GerarCampo(*this, c, t));
  }
  no->AppendChild(GerarEndereco("enderToma", t.enderToma));
  GerarCampos(*this, *no, t, campos::kTomaEmail);
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarVPrest() {
  const TVPrest& v = cte_->vPrest;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "vPrest", v, campos::kVPrest);
  for (auto& c : GerarComp(v.Comp)) no->AppendChild(std::move(c));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TCTeXmlWriter::GerarComp(const TCompCollection& Comp) {
  std::vector<std::unique_ptr<TVozuXmlNode>> r;
  for (const TCompCollectionItem* item : Comp) {
    // Components without a name or with a value of exactly zero are skipped, while a negative
    // value is still written.
    if (EmBranco(item->xNome) || item->vComp.ToDouble() == 0) continue;
    r.push_back(GerarGrupo(*this, "Comp", *item, campos::kComp));
  }
  AlertarOcorrencias(Comp.Count(), 990, "#211", "Comp");
  return r;
}

// ---- imp ----

namespace {

// A situation group: its table, then the relief pair when vICMSDeson is
// above zero.
template <typename G>
std::unique_ptr<TVozuXmlNode> GrupoICMS(TCTeXmlWriter& w, std::string_view tag, const G& g, Tabela<G> campos) {
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(w, tag, g, campos);
  // Checked at compile time: a group type without vICMSDeson compiles without this block, so one
  // template serves the ICMS groups with and without relief.
  if constexpr (requires { g.vICMSDeson; }) {
    if (g.vICMSDeson > 0) GerarCampos(w, *no, g, campos::kDesoneracao<G>);
  }
  return no;
}

}  // namespace

// Appends the tax groups in a fixed order, with those for federal taxes, IBS/CBS and the total
// depending on model and version. IBS/CBS needs version 4.00, a situation code and a
// classification all at once.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarImp() {
  const TImp& imp = cte_->imp;
  const TContextoCampos ctx{TFormatoCampo::fcDecimal2, 1, 5, VersaoDe(VersaoDF)};
  std::unique_ptr<TVozuXmlNode> no = CreateElement("imp");
  no->AppendChild(GerarICMS());
  GerarCampos(*this, *no, imp, campos::kImp, ctx);
  no->AppendChild(GerarICMSUFFim());
  if (VersaoDF != TVersaoCTe::ve200 && ModeloDF == TModeloCTe::moCTeOS) no->AppendChild(GerarInfTribFed());
  if (VersaoDF == TVersaoCTe::ve400 && imp.IBSCBS.CST != TCSTIBSCBS::cstNenhum && !imp.IBSCBS.cClassTrib.empty())
    no->AppendChild(GerarIBSCBS(imp.IBSCBS));
  if (ModeloDF == TModeloCTe::moCTe || ModeloDF == TModeloCTe::moCTeOS) GerarCampos(*this, *no, imp, campos::kImpTotal, ctx);
  return no;
}

// Exactly one group is chosen by the situation code, and 40, 41 and 51 share ICMS45. For a code
// with no case the ICMS element is still returned, but without children.
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMS() {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMS");
  switch (cte_->imp.ICMS.CST) {
    case TCSTIcms::cst00: no->AppendChild(GerarICMS00()); break;
    case TCSTIcms::cst20: no->AppendChild(GerarICMS20()); break;
    case TCSTIcms::cst40:
    case TCSTIcms::cst41:
    case TCSTIcms::cst51: no->AppendChild(GerarICMS45()); break;
    case TCSTIcms::cst60: no->AppendChild(GerarICMS60()); break;
    case TCSTIcms::cst90: no->AppendChild(GerarICMS90()); break;
    case TCSTIcms::cstICMSOutraUF: no->AppendChild(GerarICMSOutraUF()); break;
    case TCSTIcms::cstICMSSN: no->AppendChild(GerarICMSSN()); break;
    default: break;
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMS00() {
  return GrupoICMS(*this, "ICMS00", cte_->imp.ICMS.ICMS00, campos::kICMS00);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMS20() {
  return GrupoICMS(*this, "ICMS20", cte_->imp.ICMS.ICMS20, campos::kICMS20);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMS45() {
  return GrupoICMS(*this, "ICMS45", cte_->imp.ICMS.ICMS45, campos::kICMS45);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMS60() {
  return GrupoICMS(*this, "ICMS60", cte_->imp.ICMS.ICMS60, campos::kICMS60);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMS90() {
  return GrupoICMS(*this, "ICMS90", cte_->imp.ICMS.ICMS90, campos::kICMS90);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMSOutraUF() {
  return GrupoICMS(*this, "ICMSOutraUF", cte_->imp.ICMS.ICMSOutraUF, campos::kICMSOutraUF);
}
std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMSSN() {
  // This table is applied with the document version as context, unlike the other situation groups,
  // and the relief pair is not considered.
  const TContextoCampos ctx{TFormatoCampo::fcDecimal2, 1, 5, VersaoDe(VersaoDF)};
  return GerarGrupo(*this, "ICMSSN", cte_->imp.ICMS.ICMSSN, campos::kICMSSN, ctx);
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarICMSUFFim() {
  const TICMSUFFim& f = cte_->imp.ICMSUFFim;
  const TIde& ide = cte_->ide;
  // pICMSInter is not looked at.
  const bool valores = f.vBCUFFim.ToDouble() != 0 || f.pFCPUFFim.ToDouble() != 0 || f.pICMSUFFim.ToDouble() != 0 ||
                       f.vFCPUFFim.ToDouble() != 0 || f.vICMSUFFim.ToDouble() != 0 || f.vICMSUFIni.ToDouble() != 0;
  // Zero values alone do not drop the group. From SP to RJ with a taker who is not a taxpayer it
  // is written with its zeros; from SP to SP with the same zeros it is left out.
  if (!valores && !(ide.UFIni != ide.UFFim && ide.indIEToma == TindIEDest::inNaoContribuinte)) return nullptr;
  return GerarGrupo(*this, "ICMSUFFim", f, campos::kICMSUFFim);
}

// Gives 1 or 0 because GerarInfTribFed uses the result directly as the minimum occurrence of
// vINSS.
int TCTeXmlWriter::INSSObrigatorio() const {
  const TToma& t = cte_->toma;
  // A CNPJ has 14 characters and a CPF 11, so the length tells a company from a person. A country
  // still at 0 would count as abroad; GerarToma has by then set it to Brazil if the taker has a
  // name or registration.
  const bool pessoaJuridicaOuExterior =
      vero::foundation::OnlyCPFCNPJAlphaNum(t.CNPJCPF).size() == 14 || t.enderToma.cPais != kCodigoBrasil;
  const TvkteTipoServico s = cte_->ide.tpServ;
  return pessoaJuridicaOuExterior && (s == TvkteTipoServico::tsTranspPessoas || s == TvkteTipoServico::tsExcessoBagagem)
             ? 1
             : 0;
}

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfTribFed() {
  const TinfTribFed& f = cte_->imp.infTribFed;
  const int inss = INSSObrigatorio();
  // One positive amount is enough to write the group, and so is a required INSS, even when every
  // amount is zero.
  if (!(f.vPIS.ToDouble() > 0 || f.vCOFINS.ToDouble() > 0 || f.vIR.ToDouble() > 0 || f.vINSS.ToDouble() > 0 ||
        inss == 1 || f.vCSLL.ToDouble() > 0))
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infTribFed");
  for (const TDescricaoCampo<TinfTribFed>& c : campos::kInfTribFed) {
    if (c.Tag.empty()) continue;
    TDescricaoCampo<TinfTribFed> linha = c;
    // Changes the copied row only. With 1 the field is required, so a zero INSS is still written;
    // with 0 it is optional. For example, a company taking passenger transport gets 1, and a
    // person with a CPF in Brazil gets 0.
    if (c.Tag == "vINSS") linha.Ocorrencias = static_cast<int16_t>(inss);
    no->AppendChild(GerarCampo(*this, linha, f));
  }
  return no;
}

}  // namespace vero::documents::cte
