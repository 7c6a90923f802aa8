// Providers made from their definition alone: the class list the factory
// gets against provedores.csv read here on its own, and GestaoISS (rows
// only) against a provider written by hand the way a class of its own
// would be.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {
namespace {

using P = TnfseProvedor;
using V = TVersaoNFSe;
using M = TVozuNFSeXProviderManager;

struct TLinhaCsv {
  std::string Valor, Versao, API, Classe, Base, Forma, Cabecalho;
};

std::vector<TLinhaCsv> LerCsv() {
  std::ifstream f(std::string(VERO_SOURCE_DIR) + "/documents/nfse/providers/provedores.csv");
  std::vector<TLinhaCsv> r;
  std::string linha;
  std::getline(f, linha);
  EXPECT_EQ(linha, "valor,versao,apipropria,classe,base,forma,cabecalho");
  while (std::getline(f, linha)) {
    std::vector<std::string> c;
    std::stringstream s(linha);
    for (std::string campo; std::getline(s, campo, ',');) c.push_back(campo);
    while (c.size() < 7) c.emplace_back();
    r.push_back({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  }
  return r;
}

const std::map<std::string, V> kVersoes = {
    {"ve100", V::ve100}, {"ve101", V::ve101}, {"ve102", V::ve102}, {"ve103", V::ve103}, {"ve200", V::ve200},
    {"ve201", V::ve201}, {"ve202", V::ve202}, {"ve203", V::ve203}, {"ve204", V::ve204}, {"ve302", V::ve302}};

// The combination a csv row serves: its version (ve100 for any) and flag.
V VersaoDe(const TLinhaCsv& l) { return l.Versao.empty() ? V::ve100 : kVersoes.at(l.Versao); }
bool APIDe(const TLinhaCsv& l) { return l.API == "1"; }

TEST(ProvedoresDefinidos, ClassesSaoAsConstruidasDoCsv) {
  const auto csv = LerCsv();
  ASSERT_GT(csv.size(), 200u);
  std::set<std::string> construidas;
  for (const auto& l : csv)
    if (!l.Forma.empty()) construidas.insert(l.Classe);
  EXPECT_EQ(construidas, (std::set<std::string>{"TVozuNFSeProviderPadraoNacional", "TVozuNFSeProviderGestaoISS202",
                                                "TVozuNFSeProviderGinfes", "TVozuNFSeProviderISSFortaleza",
                                                // rows only: geNFe, GovBr, ISSCuritiba
                                                "TVozuNFSeProvidergeNFe", "TVozuNFSeProviderGovBr",
                                                "TVozuNFSeProviderISSCuritiba",
                                                // ISSNatal rows only, ISSSalvador with its class
                                                "TVozuNFSeProviderISSNatal", "TVozuNFSeProviderISSSalvador",
                                                "TVozuNFSeProviderNFSeBrasil", "TVozuNFSeProviderLexsom",
                                                // BHISS, CIGA, FISSLex, ISSRecife, ISSRio, ISSIntel, Horus
                                                "TVozuNFSeProviderBHISS", "TVozuNFSeProviderCIGA",
                                                "TVozuNFSeProviderFISSLex", "TVozuNFSeProviderISSRecife",
                                                "TVozuNFSeProviderISSRio", "TVozuNFSeProviderISSIntel",
                                                "TVozuNFSeProviderHorus",
                                                // SpeedGov (and its own API), Thema, Tinus
                                                "TVozuNFSeProviderSpeedGov", "TVozuNFSeProviderSpeedGovAPIPropria",
                                                "TVozuNFSeProviderThema", "TVozuNFSeProviderTinus",
                                                "TVozuNFSeProviderTinus102", "TVozuNFSeProviderTinus203",
                                                // DSF
                                                "TVozuNFSeProviderDSF", "TVozuNFSeProviderDSF200",
                                                "TVozuNFSeProviderDSF203",
                                                // Elmar
                                                "TVozuNFSeProviderElmar202",
                                                // EloTech
                                                "TVozuNFSeProviderEloTech203",
                                                // eReceita
                                                "TVozuNFSeProvidereReceita202",
                                                // Etherium
                                                "TVozuNFSeProviderEtherium203", "TVozuNFSeProviderEtherium204",
                                                // Coplan
                                                "TVozuNFSeProviderCoplan201", "TVozuNFSeProviderCoplanAPIPropria",
                                                // DeISS, Desenvolve and Digifred
                                                "TVozuNFSeProviderDeISS203", "TVozuNFSeProviderDesenvolve203",
                                                "TVozuNFSeProviderDigifred200", "TVozuNFSeProviderDigifredAPIPropria",
                                                // Fisco, Futurize
                                                "TVozuNFSeProviderFisco203", "TVozuNFSeProviderFuturize202",
                                                // Giss
                                                "TVozuNFSeProviderGiss204",
                                                // fintelISS
                                                "TVozuNFSeProviderfintelISS200", "TVozuNFSeProviderfintelISS202",
                                                "TVozuNFSeProviderfintelISS204",
                                                // Fiorilli 2.00
                                                "TVozuNFSeProviderFiorilli200",
                                                // ABase and its own API, AEG, Centi, Asten
                                                "TVozuNFSeProviderABase201", "TVozuNFSeProviderABaseAPIPropria",
                                                "TVozuNFSeProviderAEG202", "TVozuNFSeProviderCenti202",
                                                "TVozuNFSeProviderAsten202",
                                                // Publica, NFEletronica, MetropolisWeb, Kalana, ISSSJP;
                                                // DBSeller 1.00 and Contass on it
                                                "TVozuNFSeProviderPublica", "TVozuNFSeProviderNFEletronica",
                                                "TVozuNFSeProviderMetropolisWeb", "TVozuNFSeProviderKalana",
                                                "TVozuNFSeProviderISSSJP", "TVozuNFSeProviderDBSeller",
                                                "TVozuNFSeProviderContass",
                                                // Actcon, Adm, ADPM, BWSistemas
                                                "TVozuNFSeProviderActcon201", "TVozuNFSeProviderActcon202",
                                                "TVozuNFSeProviderAdm201", "TVozuNFSeProviderADPM203",
                                                "TVozuNFSeProviderBWSistemas200", "TVozuNFSeProviderCitta203",
                                                "TVozuNFSeProviderDataSmart202", "TVozuNFSeProviderCittaAPIPropria",
                                                // GovDigital
                                                "TVozuNFSeProviderGovDigital200", "TVozuNFSeProviderGovDigital201",
                                                // ISSCamacari
                                                "TVozuNFSeProviderISSCamacari201",
                                                // ISSe
                                                "TVozuNFSeProviderISSe201",
                                                // HM2
                                                "TVozuNFSeProviderHM2203",
                                                // ISSDigital 2.00
                                                "TVozuNFSeProviderISSDigital200",
                                                // iiBrasil
                                                "TVozuNFSeProvideriiBrasil204",
                                                // ISSGoiania to ModernizacaoPublica:
                                                // ISSGoiania
                                                "TVozuNFSeProviderISSGoiania200",
                                                // ISSJoinville
                                                "TVozuNFSeProviderISSJoinville204",
                                                // ISSLegal and ISSPortoVelho: the ABRASF 2 reader
                                                "TVozuNFSeProviderISSLegal203", "TVozuNFSeProviderISSPortoVelho200",
                                                // ISSVitoria
                                                "TVozuNFSeProviderISSVitoria200",
                                                // Libre
                                                "TVozuNFSeProviderLibre204",
                                                // Link3: the ABRASF 2 reader
                                                "TVozuNFSeProviderLink3200",
                                                // MegaSoft: the ABRASF 2 reader
                                                "TVozuNFSeProviderMegaSoft200",
                                                // Mitra: the ABRASF 2 reader
                                                "TVozuNFSeProviderMitra200",
                                                // ModernizacaoPublica 2.02: the ABRASF 2 reader
                                                "TVozuNFSeProviderModernizacaoPublica202",
                                                // ModernizacaoPublica's own API: the national layout classes
                                                "TVozuNFSeProviderModernizacaoPublicaAPIPropria",
                                                // RLZ: its own layout, 2.03 and its own API
                                                "TVozuNFSeProviderRLZ", "TVozuNFSeProviderRLZ203",
                                                "TVozuNFSeProviderRLZAPIPropria",
                                                // Isaneto to Virtual: the ABRASF 2 reader
                                                "TVozuNFSeProviderIsaneto203", "TVozuNFSeProviderNEAInformatica200",
                                                "TVozuNFSeProviderNotaInteligente200", "TVozuNFSeProviderProdata201",
                                                "TVozuNFSeProviderVirtual202",
                                                // Fiorilli's own API, 1.00 and 1.01: the national reader
                                                "TVozuNFSeProviderFiorilliAPIPropria",
                                                "TVozuNFSeProviderFiorilliAPIPropria101",
                                                // ISSDigital's own API: the national reader
                                                "TVozuNFSeProviderISSDigitalAPIPropria",
                                                // SigCorp to Sintese:
                                                // SigCorp 2.03 and 2.04
                                                "TVozuNFSeProviderSigCorp203", "TVozuNFSeProviderSigCorp204",
                                                // Sigep and Sintese: the ABRASF 2 reader
                                                "TVozuNFSeProviderSigep200", "TVozuNFSeProviderSintese204",
                                                // TcheInfo and Tecnos
                                                "TVozuNFSeProviderTcheInfo204", "TVozuNFSeProviderTecnos201",
                                                // PRODAUB, PublicSoft, Tributus (rows only), VersaTecnologia
                                                "TVozuNFSeProviderPRODAUB204", "TVozuNFSeProviderPublicSoft203",
                                                "TVozuNFSeProviderTributus204",
                                                "TVozuNFSeProviderVersaTecnologia200",
                                                "TVozuNFSeProviderVersaTecnologia201",
                                                "TVozuNFSeProviderVersaTecnologia202",
                                                "TVozuNFSeProviderVersaTecnologia204",
                                                // Saatri to SSInformatica: the ABRASF 2 reader
                                                "TVozuNFSeProviderSaatri201",
                                                "TVozuNFSeProviderSaatri203",
                                                "TVozuNFSeProviderSafeWeb200",
                                                "TVozuNFSeProviderSH3200",
                                                "TVozuNFSeProviderSisPMJP202",
                                                // Sistemas4R: its own reader
                                                "TVozuNFSeProvider4R200",
                                                "TVozuNFSeProviderSSInformatica203",
                                                // Siam to SiapSistemas, Sudoeste to SysISS:
                                                // Siam, SiapNet and SiapSistemas
                                                "TVozuNFSeProviderSiam200", "TVozuNFSeProviderSiapNet200",
                                                "TVozuNFSeProviderSiapSistemas203",
                                                // Sudoeste (2.02, 3.02), SystemPro and SysISS
                                                "TVozuNFSeProviderSudoeste202", "TVozuNFSeProviderSudoeste302",
                                                "TVozuNFSeProviderSystemPro201", "TVozuNFSeProviderSysISS202",
                                                // ISSBarueri's own layout
                                                "TVozuNFSeProviderISSBarueri",
                                                // XTRTecnologia to ISSLencois: own layouts
                                                "TVozuNFSeProviderXTRTecnologia", "TVozuNFSeProviderISSMap",
                                                "TVozuNFSeProviderPrescon", "TVozuNFSeProviderISSLencois",
                                                // Betha, Abaco and ISSNet, ABRASF generations
                                                "TVozuNFSeProviderBetha", "TVozuNFSeProviderBetha202",
                                                "TVozuNFSeProviderAbaco", "TVozuNFSeProviderAbaco101",
                                                "TVozuNFSeProviderAbaco204", "TVozuNFSeProviderISSNet",
                                                "TVozuNFSeProviderISSNet204",
                                                // The DSF own layout: ISSDSF, its 2.03 and Siat; SoftPlan
                                                "TVozuNFSeProviderISSDSF", "TVozuNFSeProviderISSDSF203",
                                                "TVozuNFSeProviderSiat", "TVozuNFSeProviderSoftPlan",
                                                // Pronim, SilTecnologia, SimplISS, Tiplan and WebISS
                                                "TVozuNFSeProviderPronim", "TVozuNFSeProviderPronim202",
                                                "TVozuNFSeProviderPronim203", "TVozuNFSeProviderPronimAPIPropria",
                                                "TVozuNFSeProviderSilTecnologia", "TVozuNFSeProviderSilTecnologia203",
                                                "TVozuNFSeProviderSilTecnologiaAPIPropria",
                                                "TVozuNFSeProviderSimplISS", "TVozuNFSeProviderSimplISS203",
                                                "TVozuNFSeProviderSimplISSAPIPropria",
                                                "TVozuNFSeProviderTiplan", "TVozuNFSeProviderTiplan203",
                                                "TVozuNFSeProviderTiplanAPIPropria",
                                                "TVozuNFSeProviderWebISS", "TVozuNFSeProviderWebISS202",
                                                // DBSeller 2.04 and its own API, ISSNet's own API
                                                "TVozuNFSeProviderDBSeller204",
                                                "TVozuNFSeProviderDBSellerAPIPropria",
                                                "TVozuNFSeProviderISSNetAPIPropria",
                                                // WebFisco to Simple:
                                                // WebFisco and its 1.01 form
                                                "TVozuNFSeProviderWebFisco", "TVozuNFSeProviderWebFisco101",
                                                // PriMax and Sam on WebFisco (rows only)
                                                "TVozuNFSeProviderPriMax", "TVozuNFSeProviderPriMax101",
                                                "TVozuNFSeProviderSam", "TVozuNFSeProviderSam101",
                                                // Facundo and FGMaiss on WebFisco (rows only)
                                                "TVozuNFSeProviderFacundo", "TVozuNFSeProviderFacundo101",
                                                "TVozuNFSeProviderFGMaiss", "TVozuNFSeProviderFGMaiss101",
                                                // Siappa, SigISSWeb and Simple
                                                "TVozuNFSeProviderSiappa", "TVozuNFSeProviderSigISSWeb",
                                                "TVozuNFSeProviderSimple",
                                                // EL: its own layout with its session, 2.04, own API
                                                "TVozuNFSeProviderEL", "TVozuNFSeProviderEL204",
                                                "TVozuNFSeProviderELAPIPropria",
                                                // IPM: its own layouts 1.00 and 1.01
                                                "TVozuNFSeProviderIPM", "TVozuNFSeProviderIPM101",
                                                // ISSSaoPaulo, SigISS and Smart4: their own layouts
                                                "TVozuNFSeProviderISSSaoPaulo",
                                                "TVozuNFSeProviderSigISS", "TVozuNFSeProviderSigISS101",
                                                "TVozuNFSeProviderSigISS103", "TVozuNFSeProviderSmart4",
                                                // SmarAPD: its own layout, 2.03 and 2.04
                                                "TVozuNFSeProviderSmarAPD", "TVozuNFSeProviderSmarAPD203",
                                                "TVozuNFSeProviderSmarAPD204",
                                                // Agili and Aspec: their own layouts
                                                "TVozuNFSeProviderAgili", "TVozuNFSeProviderAspec",
                                                // Equiplano, GeisWeb and Governa: their own layouts
                                                "TVozuNFSeProviderEquiplano", "TVozuNFSeProviderGeisWeb",
                                                "TVozuNFSeProviderGoverna",
                                                // Infisc: its own layouts 1.00 and 1.01
                                                "TVozuNFSeProviderInfisc", "TVozuNFSeProviderInfisc101",
                                                // Infisc's ABRASF 2.01 and 2.03 and its own API
                                                "TVozuNFSeProviderInfisc201", "TVozuNFSeProviderInfisc203",
                                                "TVozuNFSeProviderInfiscAPIPropria",
                                                // ISSCampinas on the DSF messages, and on ABRASF 2.03
                                                "TVozuNFSeProviderISSCampinas", "TVozuNFSeProviderISSCampinas203",
                                                // ISSCambe's own layout
                                                "TVozuNFSeProviderISSCambe",
                                                // Betha's own API
                                                "TVozuNFSeProviderBethaAPIPropria",
                                                // IPM 2.04
                                                "TVozuNFSeProviderIPM204",
                                                // AssessorPublico, Bauhaus, eISS, Giap and Intertec
                                                "TVozuNFSeProviderAssessorPublico", "TVozuNFSeProviderBauhaus",
                                                "TVozuNFSeProvidereISS", "TVozuNFSeProviderGiap",
                                                "TVozuNFSeProviderIntertec",
                                                // Conam to eGoverneISS: their own layouts
                                                "TVozuNFSeProviderConam", "TVozuNFSeProviderCTA200",
                                                "TVozuNFSeProviderCTAConsult", "TVozuNFSeProvidereGoverneISS",
                                                // Giap 1.01
                                                "TVozuNFSeProviderGiap101",
                                                }));
  std::multiset<std::string> lista;
  for (const TClasseProvedor& c : ClassesProvedores()) lista.insert(std::string(c.Classe));
  EXPECT_EQ(lista, std::multiset<std::string>(construidas.begin(), construidas.end()));
}

// Every csv row reaches the registry in its place, and the factory makes
// for it exactly the class its row names: an object of the same dynamic
// type as that class's entry makes, and no other entry makes that type.
TEST(ProvedoresDefinidos, CadaLinhaConstruidaDaSuaClasse) {
  const auto csv = LerCsv();
  const auto registro = LinhasProvedores();
  ASSERT_EQ(registro.size(), csv.size());
  TVozuNFSeX nfse;
  std::map<std::string, const std::type_info*> tipos;
  for (const TClasseProvedor& c : ClassesProvedores()) {
    const auto p = c.Criar(nfse);
    ASSERT_NE(p, nullptr) << c.Classe;
    tipos[std::string(c.Classe)] = &typeid(*p);
  }
  std::set<std::string> nomesDeTipo;
  for (const auto& [classe, tipo] : tipos) EXPECT_TRUE(nomesDeTipo.insert(tipo->name()).second) << classe;

  int feitas = 0;
  for (size_t i = 0; i < csv.size(); ++i) {
    const TLinhaCsv& l = csv[i];
    SCOPED_TRACE(l.Valor + " " + l.Versao + " " + l.API);
    EXPECT_EQ(NomeProvedor(registro[i].Provedor), l.Valor);
    EXPECT_EQ(registro[i].Classe, l.Classe);
    EXPECT_EQ(registro[i].Base, l.Base);
    const P valor = registro[i].Provedor;
    const auto p = M::GetProvider(nfse, valor, VersaoDe(l), APIDe(l));
    if (l.Forma.empty()) {
      EXPECT_EQ(p, nullptr);
      continue;
    }
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(typeid(*p), *tipos.at(l.Classe));
    ++feitas;
  }
  // The base four, then geNFe to Lexsom (7), BHISS to Horus (7), SpeedGov
  // to Tinus (7 rows), DSF to Etherium (8), Coplan (2), DeISS to Digifred
  // and Digifred's own API (4), Fisco, Futurize, Giss, fintelISS and
  // Fiorilli 2.00 (7), ABase to Centi and Asten (5), Publica, NFEletronica,
  // MetropolisWeb, Kalana and ISSSJP (5), DBSeller 1.00 and Contass (2),
  // Actcon to DataSmart (8), GovDigital (2), ISSCamacari, ISSe, HM2,
  // ISSDigital 2.00 and iiBrasil (7), ISSGoiania to ModernizacaoPublica
  // and its own API (11), RLZ's three (3), Isaneto to Virtual (5),
  // Fiorilli's own API, 1.00 and 1.01 (2), ISSDigital's own API (1),
  // SigCorp 2.03 and 2.04, Sigep and Sintese (4), TcheInfo and Tecnos (2),
  // PRODAUB, PublicSoft, Tributus and the four VersaTecnologia versions (7),
  // Saatri 2.01 and 2.03 to SSInformatica (7), Siam to SiapSistemas and
  // Sudoeste to SysISS (7), ISSBarueri (1), XTRTecnologia to ISSLencois
  // (4), the ABRASF generations of Betha, Abaco and ISSNet (2 + 3 + 2),
  // ISSDSF, its 2.03, Siat and SoftPlan (4), Pronim, SilTecnologia,
  // SimplISS, Tiplan and WebISS (15), DBSeller 2.04 and its own API and
  // ISSNet's own API (3), WebFisco to Simple (9), EL's own layout, 2.04
  // and own API (3), IPM 1.00 and 1.01 (2), ISSSaoPaulo, SigISS and
  // Smart4 (5).
  int esperadas = 4 + 7 + 7 + 7 + 8 + 2 + 4 + 7 + 5 + 5 + 2 + 8 + 7 + 11 + 3 + 5 + 2 + 1 + 4 + 2 + 7 + 7 + 7 + 1 + 4 +
                  2 + 3 + 2 + 4 + 15 + 3 + 9 + 3 + 2 + 5;
  esperadas += 4;  // Facundo and FGMaiss, and their 1.01 forms
  esperadas += 3;  // SmarAPD's own layout, 2.03 and 2.04
  esperadas += 2;  // Agili and Aspec
  esperadas += 3;  // Equiplano, GeisWeb and Governa
  esperadas += 5;  // Infisc's own layouts 1.00 and 1.01, 2.01, 2.03 and its own API
  esperadas += 2;  // ISSCampinas and its 2.03
  esperadas += 1;  // ISSCambe
  esperadas += 1;  // Betha's own API
  esperadas += 1;  // IPM 2.04
  esperadas += 5;  // AssessorPublico, Bauhaus, eISS, Giap and Intertec
  esperadas += 4;  // Conam, CTA, CTAConsult and eGoverneISS
  esperadas += 1;  // Giap 1.01
  EXPECT_EQ(feitas, esperadas);
}

// A combination the csv has no row for, or whose class is not built, gives
// no provider; so does proNenhum.
TEST(ProvedoresDefinidos, SemLinhaOuSemClasseNenhum) {
  TVozuNFSeX nfse;
  const struct {
    P Provedor;
    V Versao;
    bool API;
  } casos[] = {
      {P::proNenhum, V::ve100, false},   {P::proAbaco, V::ve200, false},
      {P::proFiorilli, V::ve200, true},  {P::proBetha, V::ve203, false},
      // WebISS is built: 2.03 has no row of its; Giap has none for 1.02.
      {P::proWebISS, V::ve203, false},   {P::proGiap, V::ve102, false},
      // SigCorp serves 2.03 and 2.04 only.
      {P::proSigCorp, V::ve202, false},  {P::proSigCorp, V::ve100, false},
      // A version the built provider has no row for.
      {P::proVersaTecnologia, V::ve203, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(M::GetProvider(nfse, c.Provedor, c.Versao, c.API), nullptr) << static_cast<int>(c.Provedor);
  // A name the csv lacks is no provider value; the component is left
  // without a provider, as for a row whose class is not built.
  EXPECT_EQ(StrToProvedor("SemTalProvedor"), P::proNenhum);
  for (P valor : {StrToProvedor("SemTalProvedor"), P::proGiap}) {
    nfse.Configuracoes().Geral().SetProvedor(valor);
    nfse.Configuracoes().Geral().SetVersao(V::ve102);
    nfse.CriarProvedor();
    EXPECT_EQ(nfse.Provider(), nullptr);
  }
  nfse.Configuracoes().Geral().SetProvedor(P::proGestaoISS);
  nfse.Configuracoes().Geral().SetVersao(V::ve202);
  nfse.CriarProvedor();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderGestaoISS202*>(nfse.Provider()), nullptr);
}

// Every built class names a writer and reader its family makes.
TEST(ProvedoresDefinidos, EscritorELeitorDaDefinicao) {
  TVozuNFSeX nfse;
  const std::map<std::string, std::pair<std::string, std::string>> esperados = {
      {"TVozuNFSeProviderGestaoISS202", {"TNFSeW_GestaoISS202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderGinfes", {"TNFSeW_Ginfes", "TNFSeR_Ginfes"}},
      {"TVozuNFSeProviderISSFortaleza", {"TNFSeW_ISSFortaleza", "TNFSeR_ISSFortaleza"}},
      {"TVozuNFSeProviderPadraoNacional", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      // Readers of no code of their own read as the family's.
      {"TVozuNFSeProvidergeNFe", {"TNFSeW_geNFe", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderGovBr", {"TNFSeW_GovBr", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSCuritiba", {"TNFSeW_ISSCuritiba", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSNatal", {"TNFSeW_ISSNatal", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSSalvador", {"TNFSeW_ISSSalvador", "TNFSeR_ISSSalvador"}},
      {"TVozuNFSeProviderNFSeBrasil", {"TNFSeW_NFSeBrasil", "TNFSeR_NFSeBrasil"}},
      {"TVozuNFSeProviderLexsom", {"TNFSeW_Lexsom", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderBHISS", {"TNFSeW_BHISS", "TNFSeR_BHISS"}},
      // A reader name the layout lacks reads as the family's own.
      {"TVozuNFSeProviderCIGA", {"TNFSeW_CIGA", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderFISSLex", {"TNFSeW_FISSLex", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSRecife", {"TNFSeW_ISSRecife", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSRio", {"TNFSeW_ISSRio", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSIntel", {"TNFSeW_ISSIntel", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderHorus", {"TNFSeW_Horus", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderSpeedGov", {"TNFSeW_SpeedGov", "TNFSeR_SpeedGov"}},
      {"TVozuNFSeProviderSpeedGovAPIPropria", {"TNFSeW_SpeedGovAPIPropria", "TNFSeR_SpeedGovAPIPropria"}},
      {"TVozuNFSeProviderThema", {"TNFSeW_Thema", "TNFSeR_Thema"}},
      // Tinus's reader has no code of its own: the family's.
      {"TVozuNFSeProviderTinus", {"TNFSeW_Tinus", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderTinus102", {"TNFSeW_Tinus", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderTinus203", {"TNFSeW_Tinus203", "TNFSeR_Tinus203"}},
      // DSF: 2.03 keeps the 2.00 layout.
      {"TVozuNFSeProviderDSF", {"TNFSeW_DSF", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderDSF200", {"TNFSeW_DSF200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderDSF203", {"TNFSeW_DSF200", "TNFSeR_ABRASFv2"}},
      // Elmar: the ABRASF 2 reader.
      {"TVozuNFSeProviderElmar202", {"TNFSeW_Elmar202", "TNFSeR_ABRASFv2"}},
      // EloTech
      {"TVozuNFSeProviderEloTech203", {"TNFSeW_Elotech203", "TNFSeR_EloTech203"}},
      // eReceita: the ABRASF 2 reader.
      {"TVozuNFSeProvidereReceita202", {"TNFSeW_eReceita202", "TNFSeR_ABRASFv2"}},
      // Etherium
      {"TVozuNFSeProviderEtherium203", {"TNFSeW_Etherium203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderEtherium204", {"TNFSeW_Etherium204", "TNFSeR_ABRASFv2"}},
      // Coplan: the ABRASF 2 reader.
      {"TVozuNFSeProviderCoplan201", {"TNFSeW_Coplan201", "TNFSeR_ABRASFv2"}},
      // Coplan's own API: the national DPS writer and reader.
      {"TVozuNFSeProviderCoplanAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      // DeISS, Desenvolve, Digifred: the ABRASF 2 reader.
      {"TVozuNFSeProviderDeISS203", {"TNFSeW_DeISS203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderDesenvolve203", {"TNFSeW_Desenvolve203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderDigifred200", {"TNFSeW_Digifred200", "TNFSeR_ABRASFv2"}},
      // Digifred's own API: the national reader under its name.
      {"TVozuNFSeProviderDigifredAPIPropria", {"TNFSeW_DigifredAPIPropria", "TNFSeR_PadraoNacional"}},
      // Fisco, Futurize
      {"TVozuNFSeProviderFisco203", {"TNFSeW_Fisco203", "TNFSeR_Fisco203"}},
      {"TVozuNFSeProviderFuturize202", {"TNFSeW_Futurize202", "TNFSeR_Futurize202"}},
      // Giss
      {"TVozuNFSeProviderGiss204", {"TNFSeW_Giss204", "TNFSeR_Giss204"}},
      // fintelISS: 2.00 and 2.04 read with the family's reader.
      {"TVozuNFSeProviderfintelISS200", {"TNFSeW_fintelISS200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderfintelISS202", {"TNFSeW_fintelISS202", "TNFSeR_fintelISS202"}},
      {"TVozuNFSeProviderfintelISS204", {"TNFSeW_fintelISS204", "TNFSeR_ABRASFv2"}},
      // Fiorilli 2.00: the family's reader.
      {"TVozuNFSeProviderFiorilli200", {"TNFSeW_Fiorilli200", "TNFSeR_ABRASFv2"}},
      // ABase, AEG: the ABRASF 2 reader; ABase's own API the national layout.
      {"TVozuNFSeProviderABase201", {"TNFSeW_ABase201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderABaseAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      {"TVozuNFSeProviderAEG202", {"TNFSeW_AEG202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderCenti202", {"TNFSeW_Centi202", "TNFSeR_Centi202"}},
      // Asten: its writer variant (the token in the provider group), the
      // family's reader.
      {"TVozuNFSeProviderAsten202", {"TNFSeW_Asten202", "TNFSeR_ABRASFv2"}},
      // Publica
      {"TVozuNFSeProviderPublica", {"TNFSeW_Publica", "TNFSeR_Publica"}},
      {"TVozuNFSeProviderNFEletronica", {"TNFSeW_NFEletronica", "TNFSeR_NFEletronica"}},
      {"TVozuNFSeProviderMetropolisWeb", {"TNFSeW_MetropolisWeb", "TNFSeR_MetropolisWeb"}},
      {"TVozuNFSeProviderKalana", {"TNFSeW_Kalana", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderISSSJP", {"TNFSeW_ISSSJP", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderDBSeller", {"TNFSeW_DBSeller", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderContass", {"TNFSeW_Contass", "TNFSeR_ABRASFv1"}},
      // Actcon, Adm, ADPM: the ABRASF 2 reader.
      {"TVozuNFSeProviderActcon201", {"TNFSeW_Actcon201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderActcon202", {"TNFSeW_Actcon202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderAdm201", {"TNFSeW_Adm201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderADPM203", {"TNFSeW_ADPM203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderBWSistemas200", {"TNFSeW_BWSistemas200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderCitta203", {"TNFSeW_Citta203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderDataSmart202", {"TNFSeW_DataSmart202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderCittaAPIPropria", {"TNFSeW_CittaAPIPropria", "TNFSeR_PadraoNacional"}},
      // GovDigital: the ABRASF 2 reader.
      {"TVozuNFSeProviderGovDigital200", {"TNFSeW_GovDigital200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderGovDigital201", {"TNFSeW_GovDigital201", "TNFSeR_ABRASFv2"}},
      // ISSCamacari: the ABRASF 2 reader.
      {"TVozuNFSeProviderISSCamacari201", {"TNFSeW_ISSCamacari201", "TNFSeR_ABRASFv2"}},
      // ISSe: the ABRASF 2 reader.
      {"TVozuNFSeProviderISSe201", {"TNFSeW_ISSe201", "TNFSeR_ABRASFv2"}},
      // HM2: the ABRASF 2 reader.
      {"TVozuNFSeProviderHM2203", {"TNFSeW_HM2203", "TNFSeR_ABRASFv2"}},
      // ISSDigital 2.00: the ABRASF 2 reader.
      {"TVozuNFSeProviderISSDigital200", {"TNFSeW_ISSDigital200", "TNFSeR_ABRASFv2"}},
      // iiBrasil: the ABRASF 2 reader.
      {"TVozuNFSeProvideriiBrasil204", {"TNFSeW_iiBrasil204", "TNFSeR_ABRASFv2"}},
      // ISSGoiania to ModernizacaoPublica (writers and readers):
      // ISSGoiania
      {"TVozuNFSeProviderISSGoiania200", {"TNFSeW_ISSGoiania200", "TNFSeR_ISSGoiania200"}},
      // ISSJoinville
      {"TVozuNFSeProviderISSJoinville204", {"TNFSeW_ISSJoinville204", "TNFSeR_ABRASFv2"}},
      // ISSLegal and ISSPortoVelho: the ABRASF 2 reader
      {"TVozuNFSeProviderISSLegal203", {"TNFSeW_ISSLegal203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderISSPortoVelho200", {"TNFSeW_ISSPortoVelho200", "TNFSeR_ABRASFv2"}},
      // ISSVitoria
      {"TVozuNFSeProviderISSVitoria200", {"TNFSeW_ISSVitoria200", "TNFSeR_ABRASFv2"}},
      // Libre
      {"TVozuNFSeProviderLibre204", {"TNFSeW_Libre204", "TNFSeR_Libre204"}},
      // Link3: the ABRASF 2 reader
      {"TVozuNFSeProviderLink3200", {"TNFSeW_Link3200", "TNFSeR_ABRASFv2"}},
      // MegaSoft: the ABRASF 2 reader
      {"TVozuNFSeProviderMegaSoft200", {"TNFSeW_MegaSoft200", "TNFSeR_ABRASFv2"}},
      // Mitra: the ABRASF 2 reader
      {"TVozuNFSeProviderMitra200", {"TNFSeW_Mitra200", "TNFSeR_ABRASFv2"}},
      // ModernizacaoPublica 2.02: the ABRASF 2 reader
      {"TVozuNFSeProviderModernizacaoPublica202", {"TNFSeW_ModernizacaoPublica202", "TNFSeR_ABRASFv2"}},
      // ModernizacaoPublica's own API: the national layout classes
      {"TVozuNFSeProviderModernizacaoPublicaAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      // RLZ: its own layout; 2.03 with its writer variant and the family's
      // reader; its own API the national classes under its names.
      {"TVozuNFSeProviderRLZ", {"TNFSeW_RLZ", "TNFSeR_RLZ"}},
      {"TVozuNFSeProviderRLZ203", {"TNFSeW_RLZ203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderRLZAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      // Isaneto to Virtual: the ABRASF 2 reader
      {"TVozuNFSeProviderIsaneto203", {"TNFSeW_Isaneto203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderNEAInformatica200", {"TNFSeW_NEAInformatica200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderNotaInteligente200", {"TNFSeW_NotaInteligente200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderProdata201", {"TNFSeW_Prodata201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderVirtual202", {"TNFSeW_Virtual202", "TNFSeR_ABRASFv2"}},
      // Fiorilli's own API: its DPS writers, the national reader.
      {"TVozuNFSeProviderFiorilliAPIPropria", {"TNFSeW_FiorilliAPIPropria", "TNFSeR_PadraoNacional"}},
      {"TVozuNFSeProviderFiorilliAPIPropria101", {"TNFSeW_FiorilliAPIPropria101", "TNFSeR_PadraoNacional"}},
      {"TVozuNFSeProviderISSDigitalAPIPropria", {"TNFSeW_ISSDigitalAPIPropria", "TNFSeR_PadraoNacional"}},
      // SigCorp to Sintese:
      {"TVozuNFSeProviderSigCorp203", {"TNFSeW_SigCorp203", "TNFSeR_SigCorp203"}},
      {"TVozuNFSeProviderSigCorp204", {"TNFSeW_SigCorp204", "TNFSeR_SigCorp204"}},
      // Sigep and Sintese: the ABRASF 2 reader
      {"TVozuNFSeProviderSigep200", {"TNFSeW_Sigep200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSintese204", {"TNFSeW_Sintese204", "TNFSeR_ABRASFv2"}},
      // TcheInfo and Tecnos: TcheInfo reads with the ABRASF 2 reader
      {"TVozuNFSeProviderTcheInfo204", {"TNFSeW_TcheInfo204", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderTecnos201", {"TNFSeW_Tecnos201", "TNFSeR_Tecnos201"}},
      // PRODAUB, PublicSoft, Tributus and VersaTecnologia: the ABRASF 2 reader
      {"TVozuNFSeProviderPRODAUB204", {"TNFSeW_PRODAUB204", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderPublicSoft203", {"TNFSeW_PublicSoft203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderTributus204", {"TNFSeW_Tributus204", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderVersaTecnologia200", {"TNFSeW_VersaTecnologia200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderVersaTecnologia201", {"TNFSeW_VersaTecnologia201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderVersaTecnologia202", {"TNFSeW_VersaTecnologia202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderVersaTecnologia204", {"TNFSeW_VersaTecnologia204", "TNFSeR_ABRASFv2"}},
      // Saatri to SSInformatica: the ABRASF 2 reader but Sistemas4R's own
      {"TVozuNFSeProviderSaatri201", {"TNFSeW_Saatri201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSaatri203", {"TNFSeW_Saatri203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSafeWeb200", {"TNFSeW_SafeWeb200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSH3200", {"TNFSeW_SH3200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSisPMJP202", {"TNFSeW_SisPMJP202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProvider4R200", {"TNFSeW_Sistemas4R200", "TNFSeR_Sistemas4R200"}},
      {"TVozuNFSeProviderSSInformatica203", {"TNFSeW_SSInformatica203", "TNFSeR_ABRASFv2"}},
      // Siam to SiapSistemas, Sudoeste to SysISS:
      // Siam and SiapSistemas: the ABRASF 2 reader; SiapNet: its own
      {"TVozuNFSeProviderSiam200", {"TNFSeW_Siam200", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSiapNet200", {"TNFSeW_SiapNet200", "TNFSeR_SiapNet200"}},
      {"TVozuNFSeProviderSiapSistemas203", {"TNFSeW_SiapSistemas203", "TNFSeR_ABRASFv2"}},
      // Sudoeste, SystemPro and SysISS: the ABRASF 2 reader
      {"TVozuNFSeProviderSudoeste202", {"TNFSeW_Sudoeste202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSudoeste302", {"TNFSeW_Sudoeste302", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSystemPro201", {"TNFSeW_SystemPro201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSysISS202", {"TNFSeW_SysISS202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderISSBarueri", {"TNFSeW_ISSBarueri", "TNFSeR_ISSBarueri"}},
      // XTRTecnologia to ISSLencois: their own layouts
      {"TVozuNFSeProviderXTRTecnologia", {"TNFSeW_XTRTecnologia", "TNFSeR_XTRTecnologia"}},
      {"TVozuNFSeProviderISSMap", {"TNFSeW_ISSMap", "TNFSeR_ISSMap"}},
      {"TVozuNFSeProviderPrescon", {"TNFSeW_Prescon", "TNFSeR_Prescon"}},
      {"TVozuNFSeProviderISSLencois", {"TNFSeW_ISSLencois", "TNFSeR_ISSLencois"}},
      // Betha, Abaco and ISSNet, ABRASF generations; Betha 2.02's reader is
      // the ABRASF 2 one under its name
      {"TVozuNFSeProviderBetha", {"TNFSeW_Betha", "TNFSeR_Betha"}},
      {"TVozuNFSeProviderBetha202", {"TNFSeW_Betha202", "TNFSeR_ABRASFv2"}},
      // Abaco: the families' readers; 1.01 writes as 1.00
      {"TVozuNFSeProviderAbaco", {"TNFSeW_Abaco", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderAbaco101", {"TNFSeW_Abaco", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderAbaco204", {"TNFSeW_Abaco204", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderISSNet", {"TNFSeW_ISSNet", "TNFSeR_ISSNet"}},
      {"TVozuNFSeProviderISSNet204", {"TNFSeW_ISSNet204", "TNFSeR_ISSNet204"}},
      // The DSF own layout: ISSDSF; its 2.03 with the family's reader;
      // Siat writing and reading it unchanged; SoftPlan
      {"TVozuNFSeProviderISSDSF", {"TNFSeW_ISSDSF", "TNFSeR_ISSDSF"}},
      {"TVozuNFSeProviderISSDSF203", {"TNFSeW_ISSDSF203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSiat", {"TNFSeW_ISSDSF", "TNFSeR_ISSDSF"}},
      {"TVozuNFSeProviderSoftPlan", {"TNFSeW_SoftPlan", "TNFSeR_SoftPlan"}},
      // Pronim, SilTecnologia, SimplISS, Tiplan and WebISS: Pronim and
      // WebISS 1.00 read with the family's reader, Pronim's own API with
      // the national classes
      {"TVozuNFSeProviderPronim", {"TNFSeW_Pronim", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderPronim202", {"TNFSeW_Pronim202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderPronim203", {"TNFSeW_Pronim202", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderPronimAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      {"TVozuNFSeProviderSilTecnologia", {"TNFSeW_SilTecnologia", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderSilTecnologia203", {"TNFSeW_SilTecnologia203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSilTecnologiaAPIPropria",
       {"TNFSeW_SilTecnologiaAPIPropria", "TNFSeR_SilTecnologiaAPIPropria"}},
      {"TVozuNFSeProviderSimplISS", {"TNFSeW_SimplISS", "TNFSeR_SimplISS"}},
      {"TVozuNFSeProviderSimplISS203", {"TNFSeW_SimplISS203", "TNFSeR_SimplISS203"}},
      {"TVozuNFSeProviderSimplISSAPIPropria", {"TNFSeW_SimplISSAPIPropria", "TNFSeR_PadraoNacional"}},
      {"TVozuNFSeProviderTiplan", {"TNFSeW_Tiplan", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderTiplan203", {"TNFSeW_Tiplan203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderTiplanAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      {"TVozuNFSeProviderWebISS", {"TNFSeW_WebISS", "TNFSeR_ABRASFv1"}},
      {"TVozuNFSeProviderWebISS202", {"TNFSeW_WebISS202", "TNFSeR_WebISS202"}},
      // DBSeller 2.04: its writer, the ABRASF 2 reader; its own API: the
      // national reader
      {"TVozuNFSeProviderDBSeller204", {"TNFSeW_DBSeller204", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderDBSellerAPIPropria", {"TNFSeW_DBSellerAPIPropria", "TNFSeR_PadraoNacional"}},
      // ISSNet's own API: its DPS writer and NFS-e reader
      {"TVozuNFSeProviderISSNetAPIPropria", {"TNFSeW_ISSNetAPIPropria", "TNFSeR_ISSNetAPIPropria"}},
      // WebFisco to Simple:
      // WebFisco: one reader for both forms of its request
      {"TVozuNFSeProviderWebFisco", {"TNFSeW_WebFisco", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderWebFisco101", {"TNFSeW_WebFisco101", "TNFSeR_WebFisco"}},
      // PriMax and Sam: WebFisco's writers and reader under their names
      {"TVozuNFSeProviderPriMax", {"TNFSeW_WebFisco", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderPriMax101", {"TNFSeW_WebFisco101", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderSam", {"TNFSeW_WebFisco", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderSam101", {"TNFSeW_WebFisco101", "TNFSeR_WebFisco"}},
      // Facundo and FGMaiss: the same under their names
      {"TVozuNFSeProviderFacundo", {"TNFSeW_WebFisco", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderFacundo101", {"TNFSeW_WebFisco101", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderFGMaiss", {"TNFSeW_WebFisco", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderFGMaiss101", {"TNFSeW_WebFisco101", "TNFSeR_WebFisco"}},
      {"TVozuNFSeProviderSiappa", {"TNFSeW_Siappa", "TNFSeR_Siappa"}},
      {"TVozuNFSeProviderSigISSWeb", {"TNFSeW_SigISSWeb", "TNFSeR_SigISSWeb"}},
      {"TVozuNFSeProviderSimple", {"TNFSeW_Simple", "TNFSeR_Simple"}},
      // EL: its own layout; 2.04 with its writer variant and the family's
      // reader under its name
      {"TVozuNFSeProviderEL", {"TNFSeW_EL", "TNFSeR_EL"}},
      {"TVozuNFSeProviderEL204", {"TNFSeW_EL204", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderELAPIPropria", {"TNFSeW_PadraoNacional", "TNFSeR_PadraoNacional"}},
      // IPM: its own layouts
      {"TVozuNFSeProviderIPM", {"TNFSeW_IPM", "TNFSeR_IPM"}},
      {"TVozuNFSeProviderIPM101", {"TNFSeW_IPM101", "TNFSeR_IPM101"}},
      // ISSSaoPaulo, SigISS and Smart4: their own layouts
      {"TVozuNFSeProviderISSSaoPaulo", {"TNFSeW_ISSSaoPaulo", "TNFSeR_ISSSaoPaulo"}},
      // SigISS: 1.01 writes and reads as the first version
      {"TVozuNFSeProviderSigISS", {"TNFSeW_SigISS", "TNFSeR_SigISS"}},
      {"TVozuNFSeProviderSigISS101", {"TNFSeW_SigISS", "TNFSeR_SigISS"}},
      {"TVozuNFSeProviderSigISS103", {"TNFSeW_SigISS103", "TNFSeR_SigISS"}},
      {"TVozuNFSeProviderSmart4", {"TNFSeW_Smart4", "TNFSeR_Smart4"}},
      // SmarAPD: its own layout; 2.03 and 2.04 with their writer rows and the
      // family's reader under their names
      {"TVozuNFSeProviderSmarAPD", {"TNFSeW_SmarAPD", "TNFSeR_SmarAPD"}},
      {"TVozuNFSeProviderSmarAPD203", {"TNFSeW_SmarAPD203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderSmarAPD204", {"TNFSeW_SmarAPD204", "TNFSeR_ABRASFv2"}},
      // Agili and Aspec: their own layouts
      {"TVozuNFSeProviderAgili", {"TNFSeW_Agili", "TNFSeR_Agili"}},
      {"TVozuNFSeProviderAspec", {"TNFSeW_Aspec", "TNFSeR_Aspec"}},
      // Equiplano, GeisWeb and Governa: their own layouts
      {"TVozuNFSeProviderEquiplano", {"TNFSeW_Equiplano", "TNFSeR_Equiplano"}},
      {"TVozuNFSeProviderGeisWeb", {"TNFSeW_GeisWeb", "TNFSeR_GeisWeb"}},
      {"TVozuNFSeProviderGoverna", {"TNFSeW_Governa", "TNFSeR_Governa"}},
      // Infisc: its own layouts, one reader for both
      {"TVozuNFSeProviderInfisc", {"TNFSeW_Infisc", "TNFSeR_Infisc"}},
      {"TVozuNFSeProviderInfisc101", {"TNFSeW_Infisc101", "TNFSeR_Infisc"}},
      // (their readers the shared ones under Infisc's names)
      {"TVozuNFSeProviderInfisc201", {"TNFSeW_Infisc201", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderInfisc203", {"TNFSeW_Infisc203", "TNFSeR_ABRASFv2"}},
      {"TVozuNFSeProviderInfiscAPIPropria", {"TNFSeW_InfiscAPIPropria", "TNFSeR_PadraoNacional"}},
      // ISSCampinas: its writer over the DSF one, the DSF reader under its
      // name; 2.03 the family's reader
      {"TVozuNFSeProviderISSCampinas", {"TNFSeW_ISSCampinas", "TNFSeR_ISSDSF"}},
      {"TVozuNFSeProviderISSCampinas203", {"TNFSeW_ISSCampinas203", "TNFSeR_ABRASFv2"}},
      // ISSCambe
      {"TVozuNFSeProviderISSCambe", {"TNFSeW_ISSCambe", "TNFSeR_ISSCambe"}},
      // Betha's own API: its DPS writer, the national reader under its name
      {"TVozuNFSeProviderBethaAPIPropria", {"TNFSeW_BethaAPIPropria", "TNFSeR_PadraoNacional"}},
      // IPM 2.04: its ABRASF 2 variants
      {"TVozuNFSeProviderIPM204", {"TNFSeW_IPM204", "TNFSeR_IPM204"}},
      // AssessorPublico, Bauhaus, eISS, Giap and Intertec (Giap's layout under its names)
      {"TVozuNFSeProviderAssessorPublico", {"TNFSeW_AssessorPublico", "TNFSeR_AssessorPublico"}},
      {"TVozuNFSeProviderBauhaus", {"TNFSeW_Bauhaus", "TNFSeR_Bauhaus"}},
      {"TVozuNFSeProvidereISS", {"TNFSeW_eISS", "TNFSeR_eISS"}},
      {"TVozuNFSeProviderGiap", {"TNFSeW_Giap", "TNFSeR_Giap"}},
      {"TVozuNFSeProviderIntertec", {"TNFSeW_Giap", "TNFSeR_Giap"}},
      // Conam to eGoverneISS: their own layouts
      {"TVozuNFSeProviderConam", {"TNFSeW_Conam", "TNFSeR_Conam"}},
      {"TVozuNFSeProviderCTA200", {"TNFSeW_CTA200", "TNFSeR_CTA200"}},
      {"TVozuNFSeProviderCTAConsult", {"TNFSeW_CTAConsult", "TNFSeR_CTAConsult"}},
      {"TVozuNFSeProvidereGoverneISS", {"TNFSeW_eGoverneISS", "TNFSeR_eGoverneISS"}},
      // Giap 1.01: its ABRASF 1.00 writer, the family's reader
      {"TVozuNFSeProviderGiap101", {"TNFSeW_Giap101", "TNFSeR_ABRASFv1"}},
  };
  for (const TClasseProvedor& c : ClassesProvedores()) {
    SCOPED_TRACE(std::string(c.Classe));
    auto p = c.Criar(nfse);
    auto* prov = dynamic_cast<TVozuNFSeXProvider*>(p.get());
    ASSERT_NE(prov, nullptr);
    TNFSe nota;
    auto w = prov->CriarGeradorXml(nota);
    auto r = prov->CriarLeitorXml(nota);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(w->NFSe, &nota);
    EXPECT_EQ(r->NFSe, &nota);
    const auto& e = esperados.at(std::string(c.Classe));
    EXPECT_EQ(w->ClassName(), e.first);
    EXPECT_EQ(r->ClassName(), e.second);
  }
}

// A definition naming a writer or reader its family does not make is
// refused with the name, rather than handing the caller nothing to write
// with.
const TDefinicaoProvedor kDefinicaoSemEscritor{.Escritor = "TNFSeW_NaoExiste"};
const TDefinicaoProvedor kDefinicaoSemLeitor{.Leitor = "TNFSeR_NaoExiste"};

TEST(ProvedoresDefinidos, ClasseQueOLeiauteNaoTemEhRecusadaPeloNome) {
  TVozuNFSeX nfse;
  TNFSe nota;
  TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSemEscritor> semEscritor(&nfse);
  TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSemLeitor> semLeitor(&nfse);
  const std::pair<std::function<void()>, std::string> casos[] = {
      {[&] { semEscritor.CriarGeradorXml(nota); }, "TNFSeW_NaoExiste"},
      {[&] { semLeitor.CriarLeitorXml(nota); }, "TNFSeR_NaoExiste"},
  };
  for (const auto& [criar, nome] : casos) {
    try {
      criar();
      ADD_FAILURE() << nome << " was made";
    } catch (const EVozuNFSeException& e) {
      EXPECT_EQ(std::string(e.what()), "Classe de leiaute " + nome + " não disponível para o provedor");
    }
  }
  // The name the family has still makes its class.
  EXPECT_NE(semLeitor.CriarGeradorXml(nota), nullptr);
  EXPECT_NE(semEscritor.CriarLeitorXml(nota), nullptr);
}

// A definition's code table replaces the standard one for its conversion
// only: Ginfes reads "0" as no, the row-only GestaoISS does not.
TEST(ProvedoresDefinidos, TabelaDeCodigosDaDefinicao) {
  TVozuNFSeX nfse;
  auto ginfes = M::GetProvider(nfse, P::proGinfes, V::ve100, false);
  auto gestao = M::GetProvider(nfse, P::proGestaoISS, V::ve202, false);
  ASSERT_NE(ginfes, nullptr);
  ASSERT_NE(gestao, nullptr);
  const struct {
    const char* Texto;
    bool OkGinfes;
    TnfseSimNao Ginfes;
    bool OkPadrao;
  } casos[] = {
      {"1", true, TnfseSimNao::snSim, true},
      {"2", true, TnfseSimNao::snNao, true},
      {"0", true, TnfseSimNao::snNao, false},
      {"", true, TnfseSimNao::snNao, true},
      {"S", false, TnfseSimNao::snSim, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Texto);
    bool ok = false;
    EXPECT_EQ(ginfes->StrToSimNao(ok, c.Texto), c.Ginfes);
    EXPECT_EQ(ok, c.OkGinfes);
    gestao->StrToSimNao(ok, c.Texto);
    EXPECT_EQ(ok, c.OkPadrao);
  }
  EXPECT_EQ(ginfes->SimNaoToStr(TnfseSimNao::snNao), "2");
  // Another conversion keeps the standard table.
  EXPECT_EQ(ginfes->TipoRPSToStr(TTipoRPS::trRPS), gestao->TipoRPSToStr(TTipoRPS::trRPS));
}

// GestaoISS as a class of its own would state it: the same rows without
// the names and the header flag, and the three overrides.
const TDefinicaoProvedor kSoLinhasGestaoISS = [] {
  TDefinicaoProvedor d = kDefinicaoGestaoISS202;
  d.Escritor = {};
  d.Leitor = {};
  d.CabecalhoPadrao = false;
  return d;
}();

class TGestaoISSAMao : public TVozuNFSeProviderABRASFv2 {
 public:
  using TVozuNFSeProviderABRASFv2::TVozuNFSeProviderABRASFv2;
  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& ANFSe) override {
    std::unique_ptr<TNFSeWClass> w = CriarEscritorABRASFv2(*this, "TNFSeW_GestaoISS202");
    w->NFSe = &ANFSe;
    return w;
  }
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override {
    auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(*this);
    r->NFSe = &ANFSe;
    return r;
  }

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override {
    TVozuNFSeProviderABRASFv2::Definicoes(ALista);
    ALista.push_back(&kSoLinhasGestaoISS);
  }
  void AjustarConfiguracao() override {
    TVozuNFSeProviderABRASFv2::AjustarConfiguracao();
    GetConfigMsgDados().Cabecalho = GerarCabecalho("");
  }
};

void PreencherNota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "17";
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  n.DataEmissao = vero::rtl::EncodeDate(2026, 12, 1) + vero::rtl::EncodeTime(10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2026, 12, 1);
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  n.Servico.ItemListaServico = "1.07";
  n.Servico.Discriminacao = "Suporte & <manutencao>";
  n.Servico.CodigoMunicipio = "3000001";
  n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  n.Servico.Valores.ValorServicos = 1000;
  n.Servico.Valores.IssRetido = TnfseIssRetido::stNormal;
  n.Servico.Valores.Aliquota = 5;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44555666000199";
  n.Tomador.RazaoSocial = "Cliente Exemplo Ltda";
}

TEST(ProvedoresDefinidos, GestaoISSSoDaLinhaComoUmaClasseAMao) {
  TVozuNFSeX nfse;
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11222333000181";
  auto fabrica = M::GetProvider(nfse, P::proGestaoISS, V::ve202, false);
  ASSERT_NE(fabrica, nullptr);
  auto* linha = dynamic_cast<TVozuNFSeProviderABRASFv2*>(fabrica.get());
  ASSERT_NE(linha, nullptr);
  auto amao = TVozuNFSeXProvider::Criar<TGestaoISSAMao>(&nfse);

  // Configuration: the header, versions, signing flags and the client.
  EXPECT_EQ(linha->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.02</versaoDados>"
            "</cabecalho>");
  EXPECT_EQ(linha->GetConfigMsgDados().Cabecalho, amao->GetConfigMsgDados().Cabecalho);
  EXPECT_EQ(linha->GetConfigWebServices().VersaoDados, amao->GetConfigWebServices().VersaoDados);
  EXPECT_EQ(linha->GetConfigAssinar().Rps, amao->GetConfigAssinar().Rps);
  EXPECT_EQ(linha->GetConfigAssinar().LoteRps, amao->GetConfigAssinar().LoteRps);
  EXPECT_EQ(linha->GetConfigAssinar().CancelarNFSe, amao->GetConfigAssinar().CancelarNFSe);
  EXPECT_TRUE(linha->VersaoSuportada(V::ve202));
  EXPECT_FALSE(linha->VersaoSuportada(V::ve203));

  // The RPS written, and read back, byte for byte the same.
  TNFSe a, b;
  PreencherNota(a);
  PreencherNota(b);
  std::string xmlLinha, xmlMao, alertasLinha, alertasMao;
  ASSERT_TRUE(linha->GerarXml(a, xmlLinha, alertasLinha));
  ASSERT_TRUE(amao->GerarXml(b, xmlMao, alertasMao));
  EXPECT_NE(xmlLinha.find("<Rps"), std::string::npos) << xmlLinha;
  EXPECT_NE(xmlLinha.find("Suporte &amp; &lt;manutencao&gt;"), std::string::npos) << xmlLinha;
  EXPECT_EQ(xmlLinha, xmlMao);
  EXPECT_EQ(alertasLinha, alertasMao);

  TNFSe lidaLinha, lidaMao;
  TtpXML tipoLinha{}, tipoMao{};
  std::string tratadoLinha, tratadoMao;
  EXPECT_TRUE(linha->LerXml(xmlLinha, lidaLinha, tipoLinha, tratadoLinha));
  EXPECT_TRUE(amao->LerXml(xmlMao, lidaMao, tipoMao, tratadoMao));
  EXPECT_EQ(tipoLinha, tipoMao);
  EXPECT_EQ(lidaLinha.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(lidaLinha.Servico.Discriminacao, lidaMao.Servico.Discriminacao);
  EXPECT_EQ(lidaLinha.Tomador.RazaoSocial, lidaMao.Tomador.RazaoSocial);

  std::string iniLinha, iniMao;
  linha->GerarIni(a, iniLinha);
  amao->GerarIni(b, iniMao);
  EXPECT_FALSE(iniLinha.empty());
  EXPECT_EQ(iniLinha, iniMao);
}

}  // namespace
}  // namespace vero::documents::nfse
