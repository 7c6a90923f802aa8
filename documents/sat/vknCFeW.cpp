/*
 * Writes a sale as CF-e XML, either the full document or the application part alone. GerarXml
 * stores the choice in fApenasTagsAplicacao and calls the group methods in the order the groups
 * take in the text; all append to one generator. Field tables carry tag, format and limits, and
 * the Parte filter drops the rows the device fills in. Bad values add alerts without stopping the
 * output. The free functions for Id, address, observations and signature also serve the
 * cancellation writer. Writing changes the model too: it sets each item's indRegra and the
 * signature's URI.
 */
#include "documents/sat/vknCFeW.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::rtl::Trim;

constexpr int16_t cObrigatorio = 1;
constexpr int16_t cOpcional = 0;
constexpr const char* cMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";

// Zero and negative amounts both count as not filled in when a group's presence is decided.
bool Positivo(Money AValor) { return AValor > Money(); }

using vero::documents::GerarCampo;
using vero::documents::GerarCampos;
using vero::documents::GerarCampoValor;
using vero::documents::TDescricaoCampo;
using vero::documents::Trecho;
using vero::documents::Tabela;
using vero::documents::TContextoCampos;
using namespace campos;

// The filter of a document written in parts: the application part leaves
// out what the device fills in.
auto Parte(bool ApenasTagsAplicacao) {
  // Rows are judged by their ID, not their tag, since a tag such as vBC occurs in several groups.
  return [ApenasTagsAplicacao](const auto& c) { return !ApenasTagsAplicacao || !PreenchidoPeloSAT(c.ID); };
}

template <typename G>
bool NaParte(bool ApenasTagsAplicacao, const TDescricaoCampo<G>& c) {
  return Parte(ApenasTagsAplicacao)(c);
}

// An address: the number completed to three digits when the option asks.
template <typename G>
void GerarEnderecoCampos(vero::documents::TGerador& g, Tabela<G> campos, const G& AEndereco, bool AAjustarNro) {
  for (const TDescricaoCampo<G>& c : campos)
    if (c.Tag == "nro")
      GerarCampoValor(g, c, vero::documents::CompletarCodigo3Digitos(AAjustarNro, AEndereco.nro));
    else
      GerarCampo(g, c, AEndereco);
}

// An attribute value as the generator filters element texts.
std::string Atributo(vero::documents::TGerador& g, const std::string& ATexto) {
  // The text is trimmed whatever RetirarEspacos says. It goes into a start tag assembled by hand,
  // so it is filtered here rather than by the element writer.
  return vero::foundation::FiltrarTextoXML(g.Opcoes().RetirarEspacos, Trim(ATexto), g.Opcoes().RetirarAcentos, true,
                                           g.Opcoes().QuebraLinha);
}

}  // namespace

// Decides from three signature values: all filled counts as signed, none filled as unsigned. A
// partly filled signature is neither, so with a DigestValue alone both taSomenteSeAssinada and
// taSomenteParaNaoAssinada give false.
bool GerarAssinatura(TVozuTagAssinatura AOpcao, const TSignature& s) {
  const bool assinada = !s.DigestValue.empty() && !s.SignatureValue.empty() && !s.X509Certificate.empty();
  const bool semValores = s.DigestValue.empty() && s.SignatureValue.empty() && s.X509Certificate.empty();
  switch (AOpcao) {
    case TVozuTagAssinatura::taNunca:
      return false;
    case TVozuTagAssinatura::taSempre:
      return true;
    case TVozuTagAssinatura::taSomenteSeAssinada:
      return assinada;
    case TVozuTagAssinatura::taSomenteParaNaoAssinada:
      return semValores;
  }
  return false;
}

// Keeps the digits and adds the prefix anew, so 3519 and CFe3519 both give CFe3519. Without digits
// the result is empty, not a bare prefix, and GerarAssinaturaCFe tests for that.
std::string IdCFe(const std::string& AChave) {
  const std::string digitos = vero::foundation::OnlyNumber(AChave);
  return digitos.empty() ? std::string() : "CFe" + digitos;
}

// Takes the table as a parameter because sale and cancellation describe the same TenderEmit with
// tables of their own.
void GerarEndereco(vero::documents::TGerador& g, std::span<const TDescricaoCampo<TenderEmit>> ACampos,
                   const TenderEmit& AEndereco, bool AAjustarNro) {
  GerarEnderecoCampos(g, ACampos, AEndereco, AAjustarNro);
}

void GerarObservacoesFisco(vero::documents::TGerador& g, const TobsFiscoCollection& AObs, const char* AIdLista,
                           const char* AIdGrupo, const char* AIdTexto) {
  if (AObs.Count() > 10)
    g.AdicionarAlerta(AIdLista, "obsFisco", "Observações de interesse do Fisco",
                      std::string(cMaximoOcorrencias) + "10");
  // A copy of the table row, so the identifier can follow the caller's layout without touching the
  // shared table.
  TDescricaoCampo<TobsFiscoCollectionItem> texto = CampoDe(kObsFisco, "xTexto");
  texto.ID = AIdTexto;
  for (const auto* obs : AObs) {
    const std::string campo = Trim(obs->xCampo);
    g.GerarGrupo("obsFisco xCampo=\"" + Atributo(g, campo) + "\"", AIdGrupo);
    // The length is taken from the trimmed name before filtering, so what the filter adds or
    // removes doesn't count: 20 passes, 21 brings an alert.
    if (vero::foundation::LengthNativeString(campo) > 20)
      g.AdicionarAlerta(AIdGrupo, "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
    if (campo.empty()) g.AdicionarAlerta(AIdGrupo, "xCampo", "Identificação do Campo", "Nenhum valor informado");
    GerarCampo(g, texto, *obs);
    g.GerarGrupo("/obsFisco");
  }
}

// Nothing is touched when the option refuses the signature. Otherwise the URI is rebuilt from the
// key, replacing the one held, so that it matches the Id on infCFe; an empty key gives an empty
// URI rather than a lone #. The signature writes with its own generator, and the finished text is
// appended to g.
void GerarAssinaturaCFe(vero::documents::TGerador& g, TSignature& s, const std::string& AChave,
                        TVozuTagAssinatura AOpcao) {
  if (!GerarAssinatura(AOpcao, s)) return;
  const std::string id = IdCFe(AChave);
  s.URI = id.empty() ? std::string() : "#" + id;
  s.Gerador().Opcoes().IdentarXML = g.Opcoes().IdentarXML;
  s.GerarXML();
  g.GerarTexto(s.Gerador().ArquivoFormatoXML());
}

TCFeW::TCFeW(TCFe& ACFe) : fCFe(ACFe) {
  fGerador.SetTagsForaDoNivel("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

// Versions are compared in ten-thousandths: 800 stands for 0.08 and 1000 for 0.10. The test uses
// versaoDadosEnt and not infCFe.versao, which TCFeR goes by when it reads.
bool TCFeW::VersaoAoMenos(int64_t ADezMilesimos) const {
  return fCFe.infCFe.versaoDadosEnt >= Money::FromRaw(ADezMilesimos);
}

bool TCFeW::GerarXml(bool ApenasTagsAplicacao) {
  fApenasTagsAplicacao = ApenasTagsAplicacao;
  auto& g = fGerador;
  g.SetArquivoFormatoXML("");
  g.SetArquivoFormatoTXT("");

  g.GerarGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
  g.GerarGrupo("CFe");
  // FormatFloat may give a decimal comma; the attribute takes a point, so 0.08 is written the same
  // way whichever separator is in force.
  const auto versao = [](Money v) {
    return vero::rtl::StringReplace(vero::rtl::FormatFloat("0.00", v.ToDouble()), ",", ".", vero::rtl::rfReplaceAll);
  };
  std::string abertura = "infCFe";
  if (!ApenasTagsAplicacao) abertura += " versao=\"" + versao(fCFe.infCFe.versao) + "\"";
  abertura += " versaoDadosEnt=\"" + versao(fCFe.infCFe.versaoDadosEnt) + "\"";
  if (!ApenasTagsAplicacao) {
    // Six digits with leading zeros: 10203 becomes 010203.
    abertura += " versaoSB=\"" + vero::foundation::IntToStrZero(fCFe.infCFe.versaoSB, 6) + "\"";
    // The Id the device's signature refers to, as "#CFe" + key.
    abertura += " Id=\"" + IdCFe(fCFe.infCFe.ID) + "\"";
  }
  g.GerarGrupo(abertura);

  GerarIde();
  GerarEmit();
  GerarDest();
  GerarEntrega();
  GerarDet();
  GerarTotal();
  GerarPgto();
  GerarInfAdic();
  // From 0.08 on the observations close infCFe; in earlier layouts GerarInfAdic writes its own
  // list inside infAdic. The two conditions exclude each other, so a document carries them in one
  // place.
  if (VersaoAoMenos(800) && !ApenasTagsAplicacao) GerarObservacoesFisco(g, fCFe.obsFisco, "ZA01", "ZA02", "ZA03");
  g.GerarGrupo("/infCFe");

  // The device signs: the application part never carries a signature.
  if (!ApenasTagsAplicacao) GerarAssinaturaCFe(g, fCFe.Signature, fCFe.infCFe.ID, fOpcoes.GerarTagAssinatura);

  g.GerarGrupo("/CFe");
  // The text is complete even when this returns false.
  return g.ListaDeAlertas().Count() == 0;
}

// The table is written in stretches because two fields need handling of their own: cUF is checked
// against the valid codes, and the CNPJ goes between tpAmb and signAC.
void TCFeW::GerarIde() {
  auto& g = fGerador;
  const auto& ide = fCFe.ide;
  const bool A = fApenasTagsAplicacao;
  g.GerarGrupo("ide", "B01");
  constexpr const TDescricaoCampo<Tide>& cUF = CampoDe(kIde, "cUF");
  if (NaParte(A, cUF)) {
    GerarCampo(g, cUF, ide);
    if (!vero::documents::CodigoUFValido(ide.cUF)) g.AdicionarAlerta(cUF.ID, cUF.Tag, "", "Conteúdo inválido");
  }
  GerarCampos(g, ide, Trecho(kIde, "cNF", "tpAmb"), {}, Parte(A));
  // CNPJ only, zero-filled.
  g.GerarCampoCNPJCPF("B11", "B11", ide.CNPJ, true, true);
  GerarCampos(g, ide, Trecho(kIde, "signAC", "numeroCaixa"), {}, Parte(A));
  g.GerarGrupo("/ide");
}

void TCFeW::GerarEmit() {
  auto& g = fGerador;
  const auto& e = fCFe.Emit;
  const bool A = fApenasTagsAplicacao;
  g.GerarGrupo("emit", "C01");
  g.GerarCampoCNPJCPF("C02", "C02", e.CNPJ, true, true);
  if (!A) {
    GerarCampos(g, e, Trecho(kEmit, "xNome", "xFant"));
    g.GerarGrupo("enderEmit", "C05");
    GerarEndereco(g, kEnderEmit, e.EnderEmit, fOpcoes.AjustarTagNro);
    g.GerarGrupo("/enderEmit");
  }
  // Nothing in the padded digits to escape.
  GerarCampoValor(g, CampoDe(kEmit, "IE"), IESAT(e.IE), {}, false);
  const bool temIM = !Trim(e.IM).empty();
  if (temIM) GerarCampo(g, CampoDe(kEmit, "IM"), e);
  GerarCampos(g, e, Trecho(kEmit, "cRegTrib", "cRegTrib"), {}, Parte(A));
  // The ISSQN regime goes out together with IM: without an IM it is left out even when set.
  if (temIM && e.cRegTribISSQN != cnv::TvknRegTribISSQN::RTISSNenhum)
    GerarCampo(g, CampoDe(kEmit, "cRegTribISSQN"), e);
  GerarCampo(g, CampoDe(kEmit, "indRatISSQN"), e);
  g.GerarGrupo("/emit");
}

void TCFeW::GerarDest() {
  auto& g = fGerador;
  g.GerarGrupo("dest", "E01");
  g.GerarCampoCNPJCPF("E02", "E03", fCFe.Dest.CNPJCPF, false, true);
  GerarCampos(g, fCFe.Dest, Trecho(kDest, "xNome", "xNome"));
  g.GerarGrupo("/dest");
}

void TCFeW::GerarEntrega() {
  auto& g = fGerador;
  const auto& en = fCFe.Entrega;
  // One filled address field is enough for the group to appear, and then UF is checked too, so an
  // address without a valid UF brings an alert.
  if (en.xLgr.empty() && en.nro.empty() && en.xCpl.empty() && en.xBairro.empty() && en.xMun.empty() && en.UF.empty())
    return;
  g.GerarGrupo("entrega", "G01");
  GerarEnderecoCampos(g, Tabela<TEntrega>(kEntrega), en, fOpcoes.AjustarTagNro);
  constexpr const TDescricaoCampo<TEntrega>& uf = CampoDe(kEntrega, "UF");
  if (!vero::documents::UFValida(en.UF)) g.AdicionarAlerta(uf.ID, uf.Tag, "", "Conteúdo inválido");
  g.GerarGrupo("/entrega");
}

// Items keep the nItem they hold in the model; nothing is renumbered here. The fields of kDet come
// after prod and imposto. More than 500 items bring an alert, but all are written.
void TCFeW::GerarDet() {
  auto& g = fGerador;
  for (auto* det : fCFe.Det) {
    g.GerarGrupo("det nItem=\"" + std::to_string(det->nItem) + "\"", "H01");
    GerarProd(*det);
    GerarImposto(*det);
    GerarCampos(g, *det, kDet);
    g.GerarGrupo("/det");
  }
  if (fCFe.Det.Count() > 500)
    g.AdicionarAlerta("H02", "nItem", "Numero do item", std::string(cMaximoOcorrencias) + "500");
}

TContextoCampos TCFeW::Contexto() const {
  TContextoCampos c;
  c.Versao = fCFe.infCFe.versaoDadosEnt.ToDouble();
  return c;
}

void TCFeW::GerarProd(TDetCollectionItem& ADet) {
  auto& g = fGerador;
  auto& p = ADet.Prod;
  const bool A = fApenasTagsAplicacao;
  const bool v10 = VersaoAoMenos(1000);
  const TContextoCampos contexto = Contexto();
  // The rule follows Combustivel, so a value a caller put in indRegra is overwritten. Fuel
  // truncates and other products round.
  p.indRegra = p.Combustivel ? cnv::TvknindRegra::irTruncamento : cnv::TvknindRegra::irArredondamento;

  g.GerarGrupo("prod", "I01");
  GerarCampo(g, CampoDe(kProd, "cProd"), p);
  // From layout 0.10 on the barcode and the NCM are required; no barcode
  // is written as "SEM GTIN".
  TDescricaoCampo<TProd> cEAN = CampoDe(kProd, "cEAN");
  // The descriptor is a copy, so making the field required affects this call alone.
  cEAN.Ocorrencias = v10 ? cObrigatorio : cOpcional;
  GerarCampoValor(g, cEAN, v10 && p.cEAN.empty() ? std::string("SEM GTIN") : p.cEAN);
  GerarCampo(g, CampoDe(kProd, "xProd"), p);
  TDescricaoCampo<TProd> ncm = CampoDe(kProd, "NCM");
  ncm.Ocorrencias = v10 ? cObrigatorio : cOpcional;
  GerarCampo(g, ncm, p);
  GerarCampos(g, p, Trecho(kProd, "CEST", "CEST"), contexto);
  // Punctuation is dropped, so 5.102 goes out as 5102.
  GerarCampoValor(g, CampoDe(kProd, "CFOP"), vero::foundation::OnlyNumber(p.CFOP));
  GerarCampos(g, p, Trecho(kProd, "uCom", "qCom"), contexto);
  TDescricaoCampo<TProd> vUnCom = CampoDe(kProd, "vUnCom");
  // Fuel prices take three decimals; other products keep the table's format.
  if (p.Combustivel) vUnCom.Formato = F::fcDecimal3;
  GerarCampo(g, vUnCom, p);
  GerarCampos(g, p, Trecho(kProd, "vProd", "vRatAcr"), contexto, Parte(A));
  for (const auto* obs : p.obsFiscoDet) {
    g.GerarGrupo("obsFiscoDet xCampoDet=\"" + Atributo(g, obs->xCampoDet) + "\"", "I18");
    GerarCampos(g, *obs, kObsFiscoDet);
    g.GerarGrupo("/obsFiscoDet");
  }
  // Below 0.10 a filled cANP is left out with no alert.
  if (v10) GerarCampo(g, CampoDe(kProd, "cANP"), p);
  g.GerarGrupo("/prod");
}

// ISSQN.cNatOp chooses the tax: zero or less leads to ICMS, anything above to ISSQN, so an item
// has at most one of them. The PIS and COFINS groups are written for each item, while PISST and
// COFINSST leave themselves out when they hold no positive amount.
void TCFeW::GerarImposto(const TDetCollectionItem& ADet) {
  auto& g = fGerador;
  const auto& imp = ADet.Imposto;
  g.GerarGrupo("imposto", "M01");
  GerarCampos(g, imp, kImposto);
  if (imp.ISSQN.cNatOp <= 0)
    GerarICMS(imp.ICMS);
  else
    GerarISSQN(imp.ISSQN);
  GerarPIS(imp.PIS);
  GerarPISST(imp.PISST);
  GerarCOFINS(imp.COFINS);
  GerarCOFINSST(imp.COFINSST);
  g.GerarGrupo("/imposto");
}

// The issuer's regime decides which code counts: CSOSN for Simples Nacional, CST otherwise; the
// other one is ignored. The code then picks the subgroup: CST 20 writes ICMS00 with its amounts,
// CST 60 writes ICMS40 with origin and code alone. A code in none of the lists leaves an empty
// ICMS group and adds no alert here.
void TCFeW::GerarICMS(const TICMS& i) {
  auto& g = fGerador;
  using CS = cnv::TvknCSOSNIcms;
  using CI = cnv::TvknCSTIcms;
  const bool A = fApenasTagsAplicacao;
  auto orig = [&] { GerarCampo(g, CampoDe(kICMS, "Orig"), i); };
  auto cst = [&] { GerarCampo(g, CampoDe(kICMS, "CST"), i); };
  auto csosn = [&] { GerarCampo(g, CampoDe(kICMS, "CSOSN"), i); };
  auto valores = [&] { GerarCampos(g, i, Trecho(kICMS, "pICMS", "vICMS"), {}, Parte(A)); };

  g.GerarGrupo("ICMS", "N01");
  if (fCFe.Emit.cRegTrib == cnv::TvknRegTrib::RTSimplesNacional) {
    if (i.CSOSN == CS::csosn102 || i.CSOSN == CS::csosn300 || i.CSOSN == CS::csosn400 || i.CSOSN == CS::csosn500) {
      g.GerarGrupo("ICMSSN102", "N04");
      orig();
      csosn();
      g.GerarGrupo("/ICMSSN102");
    } else if (i.CSOSN == CS::csosn900) {
      g.GerarGrupo("ICMSSN900", "N05");
      orig();
      csosn();
      valores();
      g.GerarGrupo("/ICMSSN900");
    }
  } else if (i.CST == CI::cst00 || i.CST == CI::cst20 || i.CST == CI::cst90) {
    g.GerarGrupo("ICMS00", "N02");
    orig();
    cst();
    valores();
    g.GerarGrupo("/ICMS00");
  } else if (i.CST == CI::cst30 || i.CST == CI::cst40 || i.CST == CI::cst41 || i.CST == CI::cst50 ||
             i.CST == CI::cst60 || i.CST == CI::cst61) {
    g.GerarGrupo("ICMS40", "N03");
    orig();
    cst();
    g.GerarGrupo("/ICMS40");
  }
  g.GerarGrupo("/ICMS");
}

namespace {

// The PIS and COFINS groups share their shape (the rows of their tables
// are in the same order); only names, identifiers and minimum sizes differ.
struct TGrupoContribuicao {
  const char* Grupo;
  const char* Id;
  const char* Aliq;
  const char* Qtde;
  const char* NT;
  const char* SN;
  const char* Outr;
  // Minimum sizes for qBCProd in the quantity group and for the tax amount in the rate group; the
  // group for other operations uses 5 and 3 for both taxes.
  int16_t MinqBCProdQtde;
  int16_t MinValorAliq;
  const char* AlertaOutr;
};

// GerarContribuicao picks rows by position, with the same indexes for both tables. Should a row
// move, the build stops here instead of a value going out under the wrong tag.
static_assert(kPIS[cCST].Tag == "CST" && kPIS[cBase].Tag == "vBC" && kPIS[cAliquota].Tag == "pPIS" &&
              kPIS[cQuantidade].Tag == "qBCProd" && kPIS[cAliquotaQuantidade].Tag == "vAliqProd" &&
              kPIS[cValor].Tag == "vPIS");
static_assert(kCOFINS[cCST].Tag == "CST" && kCOFINS[cBase].Tag == "vBC" && kCOFINS[cAliquota].Tag == "pCOFINS" &&
              kCOFINS[cQuantidade].Tag == "qBCProd" && kCOFINS[cAliquotaQuantidade].Tag == "vAliqProd" &&
              kCOFINS[cValor].Tag == "vCOFINS");

constexpr TGrupoContribuicao kGrupoPIS{"PIS",   "Q01", "PISAliq", "PISQtde", "PISNT", "PISSN", "PISOutr", 1, 1,
                                       "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG "
                                       "<qBCProd> e <vAliqProd>"};
constexpr TGrupoContribuicao kGrupoCOFINS{"COFINS", "S01", "COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSSN",
                                          "COFINSOutr", 5, 3,
                                          "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG "
                                          "<qBCProd> e <vAliqProd>"};

// The group of a code's position: 01, 02, 05 rate; 03 quantity; 04, 06 to 09
// not taxed; 49 Simples Nacional; 50 and above other operations.
enum class TVariante { Aliq, Qtde, NT, SN, Outr };

// Takes the position in the enum, not the printed code: position 3 is code 04 and position 9 is
// code 49. A code inserted in the middle would shift the later ones, so the cases would have to
// move with it.
TVariante Variante(int AOrdinal) {
  // The code tables run 01..09, 49, 50...
  switch (AOrdinal) {
    case 0:
    case 1:
    case 4:
      return TVariante::Aliq;
    case 2:
      return TVariante::Qtde;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
      return TVariante::NT;
    case 9:
      return TVariante::SN;
    default:
      return TVariante::Outr;
  }
}

// Serves PIS and COFINS with one body. The amounts come as separate arguments because the rate
// member has a different name in each type; they serve to choose the form for other operations,
// while the fields themselves are written from grupo.
template <typename G>
void GerarContribuicao(vero::documents::TGerador& g, const TGrupoContribuicao& k, Tabela<G> campos, bool A,
                       int AOrdinal, const G& grupo, Money vBC, Money pAliq, Money qBCProd, Money vAliqProd) {
  const auto cst = [&] { GerarCampo(g, campos[cCST], grupo); };
  const auto base = [&] {
    GerarCampo(g, campos[cBase], grupo);
    GerarCampo(g, campos[cAliquota], grupo);
  };
  const auto quantidade = [&](int16_t AMin) {
    TDescricaoCampo<G> q = campos[cQuantidade];
    q.Min = AMin;
    GerarCampo(g, q, grupo);
    GerarCampo(g, campos[cAliquotaQuantidade], grupo);
  };
  const auto valor = [&](int16_t AMin) {
    TDescricaoCampo<G> v = campos[cValor];
    v.Min = AMin;
    // Of the fields written here, the tax amount alone is put to the part filter; code, base,
    // quantity and rates go out in both parts.
    if (NaParte(A, v)) GerarCampo(g, v, grupo);
  };

  g.GerarGrupo(k.Grupo, k.Id);
  switch (Variante(AOrdinal)) {
    case TVariante::Aliq:
      // The subgroup identifiers share the group's letter: Q01 gives Q02 for PIS, S01 gives S02
      // for COFINS.
      g.GerarGrupo(k.Aliq, std::string(k.Id).substr(0, 1) + "02");
      cst();
      base();
      valor(k.MinValorAliq);
      g.GerarGrupo(std::string("/") + k.Aliq);
      break;
    case TVariante::Qtde:
      g.GerarGrupo(k.Qtde, std::string(k.Id).substr(0, 1) + "03");
      cst();
      quantidade(k.MinqBCProdQtde);
      valor(3);
      g.GerarGrupo(std::string("/") + k.Qtde);
      break;
    case TVariante::NT:
      g.GerarGrupo(k.NT, std::string(k.Id).substr(0, 1) + "04");
      cst();
      g.GerarGrupo(std::string("/") + k.NT);
      break;
    case TVariante::SN:
      g.GerarGrupo(k.SN, std::string(k.Id).substr(0, 1) + "05");
      cst();
      g.GerarGrupo(std::string("/") + k.SN);
      break;
    case TVariante::Outr: {
      const std::string id = std::string(k.Id).substr(0, 1) + "06";
      // A positive sum of quantity and unit rate selects the quantity form. If the base or
      // percentage is filled too, an alert is added and the quantity form still wins: qBCProd 10
      // with vBC 50 goes through the qBCProd and vAliqProd rows, and vBC is not written.
      const bool porQuantidade = Positivo(qBCProd + vAliqProd);
      if (Positivo(vBC + pAliq) && porQuantidade)
        g.AdicionarAlerta(id, k.Outr, "Grupo PIS outras operações", k.AlertaOutr);
      g.GerarGrupo(k.Outr, id);
      cst();
      if (porQuantidade)
        quantidade(5);
      else
        base();
      valor(3);
      g.GerarGrupo(std::string("/") + k.Outr);
      break;
    }
  }
  g.GerarGrupo(std::string("/") + k.Grupo);
}

}  // namespace

void TCFeW::GerarPIS(const TPIS& p) {
  GerarContribuicao(fGerador, kGrupoPIS, Tabela<TPIS>(kPIS), fApenasTagsAplicacao, static_cast<int>(p.CST), p, p.vBC,
                    p.pPIS, p.qBCProd, p.vAliqProd);
}

void TCFeW::GerarCOFINS(const TCOFINS& c) {
  GerarContribuicao(fGerador, kGrupoCOFINS, Tabela<TCOFINS>(kCOFINS), fApenasTagsAplicacao, static_cast<int>(c.CST),
                    c, c.vBC, c.pCOFINS, c.qBCProd, c.vAliqProd);
}

void TCFeW::GerarPISST(const TPISST& p) {
  auto& g = fGerador;
  // With no positive amount the whole group is left out, unlike PIS, which is written for each
  // item.
  if (!(Positivo(p.vBC) || Positivo(p.pPIS) || Positivo(p.qBCProd) || Positivo(p.vAliqProd) || Positivo(p.vPIS)))
    return;
  g.GerarGrupo("PISST", "R01");
  if (!Positivo(p.qBCProd + p.vAliqProd))
    GerarCampos(g, p, Trecho(kPISST, "vBC", "pPIS"));
  else
    GerarCampos(g, p, Trecho(kPISST, "qBCProd", "vAliqProd"));
  GerarCampos(g, p, Trecho(kPISST, "vPIS", "vPIS"), {}, Parte(fApenasTagsAplicacao));
  g.GerarGrupo("/PISST");
}

// Same rule as GerarPISST: a positive sum of qBCProd and vAliqProd chooses the quantity form,
// otherwise vBC and pCOFINS are used, and vCOFINS goes through the part filter.
void TCFeW::GerarCOFINSST(const TCOFINSST& c) {
  auto& g = fGerador;
  if (!(Positivo(c.vBC) || Positivo(c.pCOFINS) || Positivo(c.qBCProd) || Positivo(c.vAliqProd) || Positivo(c.vCOFINS)))
    return;
  g.GerarGrupo("COFINSST", "T01");
  if (!Positivo(c.qBCProd + c.vAliqProd))
    GerarCampos(g, c, Trecho(kCOFINSST, "vBC", "pCOFINS"));
  else
    GerarCampos(g, c, Trecho(kCOFINSST, "qBCProd", "vAliqProd"));
  GerarCampos(g, c, Trecho(kCOFINSST, "vCOFINS", "vCOFINS"), {}, Parte(fApenasTagsAplicacao));
  g.GerarGrupo("/COFINSST");
}

void TCFeW::GerarISSQN(const TISSQN& i) {
  auto& g = fGerador;
  // An item without positive amounts ends up with neither ISSQN nor ICMS, because GerarImposto has
  // already chosen this branch.
  if (!(Positivo(i.vDeducISSQN) || Positivo(i.vBC) || Positivo(i.vAliq) || Positivo(i.vISSQN))) return;
  g.GerarGrupo("ISSQN", "U01");
  GerarCampos(g, i, Trecho(kISSQN, "vDeducISSQN", "cMunFG"), {}, Parte(fApenasTagsAplicacao));
  if (!vero::documents::CodigoMunicipioValido(i.cMunFG)) g.AdicionarAlerta("U06", "cMunFG", "", "Conteúdo inválido");
  // Checked when the option asks for it and a code is given. The code is looked up as a number
  // without punctuation: 14.01 becomes 1401, and a text without digits becomes 0.
  if (fOpcoes.ValidarListaServicos && !i.cListServ.empty() &&
      !vero::documents::ItemListaServicoValido(vero::rtl::StrToIntDef(vero::foundation::OnlyNumber(i.cListServ), 0)))
    g.AdicionarAlerta("U07", "cListServ", "", "Conteúdo inválido");
  GerarCampos(g, i, Trecho(kISSQN, "cListServ", "indIncFisc"), {}, Parte(fApenasTagsAplicacao));
  g.GerarGrupo("/ISSQN");
}

// The application part carries just DescAcrEntr, when it has a positive amount, and vCFeLei12741.
// In the full document ICMSTot and ISSQNtot appear when one of the amounts tested for them is
// positive, while the vCFe row between them doesn't depend on either.
void TCFeW::GerarTotal() {
  auto& g = fGerador;
  const auto& t = fCFe.Total;
  const bool A = fApenasTagsAplicacao;
  g.GerarGrupo("total", "W01");
  if (!A) {
    const auto& i = t.ICMSTot;
    if (Positivo(i.vICMS) || Positivo(i.vProd) || Positivo(i.vDesc) || Positivo(i.vPIS) || Positivo(i.vCOFINS) ||
        Positivo(i.vPISST) || Positivo(i.vCOFINSST) || Positivo(i.vOutro)) {
      g.GerarGrupo("ICMSTot", "W02");
      GerarCampos(g, i, kICMSTot);
      g.GerarGrupo("/ICMSTot");
    }
    GerarCampo(g, CampoDe(kTotal, "vCFe"), t);
    const auto& s = t.ISSQNtot;
    if (Positivo(s.vBC) || Positivo(s.vISS) || Positivo(s.vPIS) || Positivo(s.vCOFINS) || Positivo(s.vPISST) ||
        Positivo(s.vCOFINSST)) {
      g.GerarGrupo("ISSQNtot", "W12");
      GerarCampos(g, s, kISSQNtot);
      g.GerarGrupo("/ISSQNtot");
    }
  }
  const auto& d = t.DescAcrEntr;
  if (Positivo(d.vDescSubtot) || Positivo(d.vAcresSubtot)) {
    g.GerarGrupo("DescAcrEntr", "W19");
    GerarCampos(g, d, kDescAcrEntr);
    g.GerarGrupo("/DescAcrEntr");
  }
  GerarCampo(g, CampoDe(kTotal, "vCFeLei12741"), t);
  g.GerarGrupo("/total");
}

void TCFeW::GerarPgto() {
  auto& g = fGerador;
  g.GerarGrupo("pgto", "WA01");
  // An eleventh payment brings an alert and is still written.
  if (fCFe.Pagto.Count() > 10)
    g.AdicionarAlerta("WA02", "MP", "Grupo de informações sobre Pagamento do CFe",
                      std::string(cMaximoOcorrencias) + "10");
  const TContextoCampos contexto = Contexto();
  for (const auto* mp : fCFe.Pagto) {
    g.GerarGrupo("MP", "WA02");
    GerarCampos(g, *mp, kMP, contexto);
    g.GerarGrupo("/MP");
  }
  // The fields of pgto itself follow the payments and pass the part filter, which isn't applied to
  // the MP rows.
  GerarCampos(g, fCFe.Pagto, kPgto, {}, Parte(fApenasTagsAplicacao));
  g.GerarGrupo("/pgto");
}

void TCFeW::GerarInfAdic() {
  auto& g = fGerador;
  const auto& ia = fCFe.InfAdic;
  // A filled observation list opens the group even where the observations are not written below,
  // as in the application part.
  if (Trim(ia.infCpl).empty() && ia.obsFisco.Count() == 0) return;
  g.GerarGrupo("infAdic", "Z01");
  // The taxpayer's text keeps its blanks.
  const bool retirar = g.Opcoes().RetirarEspacos;
  // The option belongs to the generator shared by the whole document, so it must be restored
  // before the observations are written.
  g.Opcoes().RetirarEspacos = false;
  GerarCampos(g, ia, kInfAdic);
  g.Opcoes().RetirarEspacos = retirar;
  if (!VersaoAoMenos(800) && !fApenasTagsAplicacao) GerarObservacoesFisco(g, ia.obsFisco, "Z03", "Z04", "Z05");
  g.GerarGrupo("/infAdic");
}

}  // namespace vero::documents::sat
