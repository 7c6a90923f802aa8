/*
 * Turns CF-e text into model fields, normalizing the tags first so that plain text searches for
 * start tags work. LerXml walks the groups through one TLeitor: LerGrupo selects the current
 * group, and the attribute and field reads that follow apply to it, so the order of calls matters.
 * Text holding the nserieSAT tag starts from a cleared model, while other text is laid over the
 * values already there. LerDet borrows the same reader for the items, and functions in leitura
 * serve the cancellation reader too.
 */
#include "documents/sat/vknCFeR.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::documents::CampoDe;
using vero::documents::LerCampos;
using vero::documents::Tabela;
using vero::documents::Trecho;
using vero::rtl::Trim;
using namespace campos;

using leitura::Atributo;

// A version attribute: the current value when absent.
Money Versao(const std::string& ATexto, Money AAtual) {
  // Absent and unreadable differ: no text keeps AAtual, but text that doesn't convert gives 0.
  if (ATexto.empty()) return AAtual;
  return Money::FromDouble(vero::foundation::TextoParaFloatDef(ATexto, 0));
}

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The field's text as it stands, for a code read only when present.
template <typename G>
std::string Texto(vero::documents::TLeitor& L, const vero::documents::TDescricaoCampo<G>& c) {
  return L.LerCampo(F::fcTexto, c.Tag).AsString();
}

// The fields whose text is not empty; the others leave the member as it
// stands.
template <typename G>
void LerNaoVazios(vero::documents::TLeitor& L, G& AGrupo, Tabela<G> ACampos) {
  for (const auto& c : ACampos) {
    if (c.Tag.empty() || c.Membro.Atribuir == nullptr) continue;
    const TVariant v = L.LerCampo(vero::documents::FormatoLeitura(c.Formato), c.Tag);
    // Blanks count as empty for the test, yet the value is passed on as it was read.
    if (!Trim(v.AsString()).empty()) c.Membro.Atribuir(AGrupo, v);
  }
}

}  // namespace

namespace leitura {

std::string Atributo(vero::documents::TLeitor& L, const char* ANome) { return L.LerAtributo(ANome).AsString(); }

// Upper-casing first makes any casing of the prefix match: CFe3519 becomes CFE3519 and then 3519.
// Call it while infCFe is the current group.
std::string IdCFe(vero::documents::TLeitor& L) {
  return vero::rtl::StringReplace(vero::rtl::UpperCase(Atributo(L, "Id")), "CFE", "", vero::rtl::rfReplaceAll);
}

void LerEnderEmit(vero::documents::TLeitor& L, int ANivel, TenderEmit& AEnder) {
  if (L.LerGrupo(ANivel, "enderEmit").empty()) return;
  LerCampos(L, AEnder, kEnderEmit);
}

void LerObservacoes(vero::documents::TLeitor& L, int ANivel, TobsFiscoCollection& ALista,
                    TobsFiscoCollection* ACopia) {
  // Occurrences count from 1, and the first one not found ends the loop. Nothing is cleared here:
  // the items are added to what the lists already hold.
  for (int j = 1; !L.LerGrupo(ANivel, "obsFisco", "", j).empty(); ++j) {
    auto& obs = ALista.New();
    obs.xCampo = Atributo(L, "xCampo");
    LerCampos(L, obs, kObsFisco);
    if (ACopia) {
      auto& copia = ACopia->New();
      copia = obs;
    }
  }
}

void LerSignature(vero::documents::TLeitor& L, const std::string& ADocumento, TSignature& ASignature) {
  // The signature lies outside infCFe, so the search widens to the whole document instead of
  // staying in the last group read.
  L.SetGrupo(ADocumento);
  ASignature.URI = L.LerAtributo("Reference URI=").AsString();
  LerCampos(L, ASignature, kSignature);
}

}  // namespace leitura

// Walks the text once with two states: inside a tag, and inside a quoted value of that tag. Blanks
// within quotes and blanks between tags are kept. A det tag broken by a line end and two blanks
// before nItem comes out with one blank there.
std::string NormalizarTags(const std::string& AXML) {
  std::string r;
  r.reserve(AXML.size());
  bool tag = false;
  char aspas = 0;
  for (char c : AXML) {
    if (tag && !aspas && Branco(c)) {
      if (r.back() != ' ') r += ' ';
      continue;
    }
    // The other kind of quote inside a quoted value is plain text: a value opened by a double
    // quote ends at the next double quote. Until then a closing bracket doesn't end the tag.
    if (tag && (c == '"' || c == '\'')) aspas = aspas == c ? 0 : (aspas ? aspas : c);
    if (!aspas) {
      if (c == '<') tag = true;
      if (c == '>') tag = false;
    }
    r += c;
  }
  return r;
}

bool TCFeR::LerXml() {
  auto& L = fLeitor;
  auto& cfe = fCFe;
  const std::string texto = NormalizarTags(L.Arquivo());
  L.SetArquivo(texto);
  // LerDet needs the quote character to cut out the item number; double quotes are assumed unless
  // versao is written with single ones.
  const char aspas = texto.find("versao='") != std::string::npos ? '\'' : '"';
  // Clearing must come before the version reads, whose defaults are the model's current values.
  if (texto.find("<nserieSAT>") != std::string::npos) cfe.Clear();

  if (!L.LerGrupo(1, "infCFe").empty()) {
    cfe.infCFe.ID = leitura::IdCFe(L);
    cfe.infCFe.versao = Versao(Atributo(L, "versao"), cfe.infCFe.versao);
    cfe.infCFe.versaoSB = vero::rtl::StrToIntDef(Atributo(L, "versaoSB"), cfe.infCFe.versaoSB);
    cfe.infCFe.versaoDadosEnt = Versao(Atributo(L, "versaoDadosEnt"), cfe.infCFe.versaoDadosEnt);
  }
  // The signed document's version gates what is read; application XML,
  // which has none, reads under the version the model already holds.
  const Money V = cfe.infCFe.versao;

  if (!L.LerGrupo(1, "ide").empty()) {
    auto& ide = cfe.ide;
    LerCampos(L, ide, kIde);
    // An empty or unreadable model keeps the current one.
    const std::string mod = Texto(L, CampoDe(kIde, "mod"));
    if (!mod.empty()) ide.mod = vero::rtl::StrToIntDef(mod, ide.mod);
  }

  if (!L.LerGrupo(1, "emit").empty()) {
    auto& e = cfe.Emit;
    // The model's issuer data stay when the text leaves them empty.
    const std::string cnpj = L.LerCNPJCPF();
    if (!Trim(cnpj).empty()) e.CNPJ = cnpj;
    LerNaoVazios(L, e, Trecho(kEmit, "xNome", "indRatISSQN"));
    bool ok = true;
    std::string c = Texto(L, CampoDe(kEmit, "cRegTrib"));
    if (!c.empty()) e.cRegTrib = cnv::StrToRegTrib(ok, c);
    c = Texto(L, CampoDe(kEmit, "cRegTribISSQN"));
    if (!c.empty()) e.cRegTribISSQN = cnv::StrToRegTribISSQN(ok, c);
    leitura::LerEnderEmit(L, 2, e.EnderEmit);
  }

  if (!L.LerGrupo(1, "dest").empty()) {
    cfe.Dest.CNPJCPF = L.LerCNPJCPF();
    LerCampos(L, cfe.Dest, Trecho(kDest, "xNome", "xNome"));
  }

  if (!L.LerGrupo(1, "entrega").empty()) LerCampos(L, cfe.Entrega, kEntrega);

  const auto inicio = texto.find("<det nItem=");
  if (inicio != std::string::npos) {
    const auto fim = texto.find("<total", inicio);
    LerDet(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio), aspas, V);
    // LerDet leaves the reader on the last item's text, so the whole document is put back before
    // total, pgto and infAdic are sought.
    L.SetArquivo(texto);
  }

  if (!L.LerGrupo(1, "total").empty()) {
    auto& t = cfe.Total;
    LerCampos(L, t, kTotal);
    if (!L.LerGrupo(2, "ICMSTot").empty()) LerCampos(L, t.ICMSTot, kICMSTot);
    if (!L.LerGrupo(2, "ISSQNtot").empty()) LerCampos(L, t.ISSQNtot, kISSQNtot);
    if (!L.LerGrupo(2, "DescAcrEntr").empty()) LerCampos(L, t.DescAcrEntr, kDescAcrEntr);
  }

  if (!L.LerGrupo(1, "pgto").empty()) {
    LerCampos(L, cfe.Pagto, kPgto);
    for (int j = 1; !L.LerGrupo(2, "MP", "", j).empty(); ++j) LerCampos(L, cfe.Pagto.New(), kMP, V.ToDouble());
  }

  if (!L.LerGrupo(1, "infAdic").empty()) {
    LerCampos(L, cfe.InfAdic, kInfAdic);
    // Raw 700 is version 0.07: up to there the observations sit inside infAdic and are also copied
    // to the document's own list, the one later layouts fill directly.
    if (V <= Money::FromRaw(700)) leitura::LerObservacoes(L, 2, cfe.InfAdic.obsFisco, &cfe.obsFisco);
  }
  // From 0.08, raw 800, they stand one level up, directly under infCFe.
  if (V >= Money::FromRaw(800)) leitura::LerObservacoes(L, 1, cfe.obsFisco, nullptr);

  leitura::LerSignature(L, texto, cfe.Signature);
  return true;
}

void TCFeR::LerDet(const std::string& AItens, char AAspas, Money V) {
  auto& L = fLeitor;
  std::string resto = AItens;
  for (auto p = resto.find("<det nItem="); p != std::string::npos; p = resto.find("<det nItem=")) {
    const auto fimDet = resto.find("</det>", p);
    // The 6 is the length of the closing det tag; an item without one runs to the end of the text.
    const std::string item = resto.substr(p, fimDet == std::string::npos ? std::string::npos : fimDet + 6 - p);
    L.SetArquivo("Item " + item);

    // For an nItem of "12", a1 and a2 are the two quotes and numero becomes 12. A missing quote
    // leaves numero empty, and StrToInt raises on it.
    const auto a1 = item.find(AAspas, item.find("nItem=") + 6);
    const auto a2 = a1 == std::string::npos ? std::string::npos : item.find(AAspas, a1 + 1);
    const std::string numero =
        a1 == std::string::npos ? std::string() : item.substr(a1 + 1, a2 == std::string::npos ? 0 : a2 - a1 - 1);
    const int32_t nItem = vero::rtl::StrToInt(numero);

    resto.erase(p, item.size());
    const std::string q(1, AAspas);
    L.LerGrupo(1, "det nItem=" + q + numero + q, "det");
    auto& det = fCFe.Det.New();
    det.nItem = nItem;
    LerCampos(L, det, kDet);

    auto& p2 = det.Prod;
    if (!L.LerGrupo(2, "prod").empty()) {
      // Read before the observations move the current group.
      LerCampos(L, p2, kProd, V.ToDouble());
      // The text has no fuel field of its own: the flag is deduced from the truncation rule, and
      // TCFeW::GerarProd derives indRegra back from it.
      p2.Combustivel = p2.indRegra == cnv::TvknindRegra::irTruncamento;
      for (int j = 1; !L.LerGrupo(3, "obsFiscoDet", "", j).empty(); ++j) {
        auto& obs = p2.obsFiscoDet.New();
        obs.xCampoDet = Atributo(L, "xCampoDet");
        LerCampos(L, obs, kObsFiscoDet);
      }
    }

    auto& imp = det.Imposto;
    if (!L.LerGrupo(2, "imposto").empty()) {
      // The fields of imposto itself are read before the searches below make one of its tax groups
      // the current one.
      LerCampos(L, imp, kImposto);
      if (!L.LerGrupo(3, "ICMS").empty()) LerCampos(L, imp.ICMS, kICMS);
      if (!L.LerGrupo(3, "PIS").empty()) LerCampos(L, imp.PIS, kPIS);
      if (!L.LerGrupo(3, "PISST").empty()) LerCampos(L, imp.PISST, kPISST);
      if (!L.LerGrupo(3, "COFINS").empty()) LerCampos(L, imp.COFINS, kCOFINS);
      if (!L.LerGrupo(3, "COFINSST").empty()) LerCampos(L, imp.COFINSST, kCOFINSST);
      if (!L.LerGrupo(3, "ISSQN").empty()) LerCampos(L, imp.ISSQN, kISSQN);
    }
  }
}

}  // namespace vero::documents::sat
