// The CT-e INI layout: the entry steps and the sequences of each document
// kind, list sections and where they end, the identification, complement,
// values, taxes and parties, and the round trips INI -> CT-e -> INI and
// XML -> INI -> XML.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CTeDeTeste.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeIniSecoes.h"
#include "documents/cte/CTeIniWriter.h"
#include "documents/cte/CTeXmlWriter.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::cte {
namespace {

using vero::rtl::EncodeDateTime;
using vero::rtl::TMemIniFile;

// INI text with CR LF line ends from lines.
std::string IniDe(std::initializer_list<std::string_view> linhas) {
  std::string r;
  for (std::string_view l : linhas) r += std::string(l) + "\r\n";
  return r;
}

// A valid key of the given model: modulus 11 over the 43 digits.
std::string Chave(const std::string& mod = "57") {
  const std::string c43 = "35240111222333000181" + mod + "001000000123112345678";
  int soma = 0, peso = 2;
  for (auto it = c43.rbegin(); it != c43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return "CTe" + c43 + std::to_string(resto < 2 ? 0 : 11 - resto);
}

std::string Gravar(TCTe& cte) {
  if (cte.infCte.Id.empty()) cte.infCte.Id = Chave(vero::rtl::IntToStr(cte.ide.mod == 0 ? 57 : cte.ide.mod));
  return TCTeIniWriter(&cte).GravarIni();
}

void Ler(TCTe& cte, const std::string& texto, TVersaoCTe versao = TVersaoCTe::ve400) {
  TCTeIniReader r(&cte);
  r.VersaoDF = versao;
  r.LerIni(texto);
}

// The keys of a section of INI text, in order.
std::vector<std::string> Chaves(const std::string& texto, const std::string& secao) {
  TMemIniFile ini;
  ini.LoadFromText(texto);
  vero::rtl::TStringList l;
  ini.ReadSection(secao, l);
  std::vector<std::string> r;
  for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
  return r;
}
std::string Valor(const std::string& texto, const std::string& secao, const std::string& chave,
                  const std::string& padrao = "(ausente)") {
  TMemIniFile ini;
  ini.LoadFromText(texto);
  return ini.ReadString(secao, chave, padrao);
}
bool TemSecao(const std::string& texto, const std::string& secao) {
  TMemIniFile ini;
  ini.LoadFromText(texto);
  return ini.SectionExists(secao);
}

// ---- frame ----

TEST(CTeIni, SemInfCTeAVersaoEADoLeitor) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57"}), TVersaoCTe::ve400);
  EXPECT_DOUBLE_EQ(cte.infCte.versao, 4.0);
  TCTe c3;
  Ler(c3, IniDe({"[ide]", "mod=57"}), TVersaoCTe::ve300);
  EXPECT_DOUBLE_EQ(c3.infCte.versao, 3.0);
  TCTe c2;
  Ler(c2, IniDe({"[infCTe]", "versao=3,00", "[ide]", "mod=57"}), TVersaoCTe::ve400);
  EXPECT_DOUBLE_EQ(c2.infCte.versao, 3.0);
}

TEST(CTeIni, ModeloDesconhecidoLeSoIdeToma3CUFEAnulacao) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=99", "natOp=X", "[toma3]", "toma=3", "[emit]", "xNome=EMITENTE", "UF=SP",
                  "[compl]", "xObs=OBS", "[vPrest]", "vTPrest=10", "[infCteAnu]", "chCte=123", "dEmi=15/01/2024"}));
  EXPECT_EQ(cte.ide.natOp, "X");
  EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmDestinatario);
  EXPECT_EQ(cte.emit.xNome, "");
  EXPECT_EQ(cte.compl_.xObs, "");
  EXPECT_EQ(cte.vPrest.vTPrest, Currency());
  EXPECT_EQ(cte.ide.cUF, 0);
  EXPECT_EQ(cte.infCteAnu.chCte, "123");
  EXPECT_DOUBLE_EQ(cte.infCteAnu.dEmi, EncodeDateTime(2024, 1, 15, 0, 0, 0, 0));

  // The writer writes infCTe, ide and toma3 only.
  const std::string t = Gravar(cte);
  for (const char* s : {"compl", "emit", "vPrest", "Imp", "ICMSUFFim", "infCteAnu", "toma4"})
    EXPECT_FALSE(TemSecao(t, s)) << s;
  EXPECT_TRUE(TemSecao(t, "toma3"));
}

TEST(CTeIni, OTipoDeDocumentoEscolheASequencia) {
  const std::string resto = IniDe({"[toma4]", "xNome=TOMADOR", "[compl]", "xObs=OBS", "[Comp001]", "xNome=FRETE",
                                   "vComp=5", "[emit]", "xNome=EMIT", "[rem]", "xNome=REM"});
  struct Caso {
    std::string ide;
    bool toma4, compl_, comp, rem;
  } casos[] = {
      {"mod=57\r\ntpCTe=0", true, true, true, true},
      // tpCTe 4 runs the CT-e sequence, without normal contents.
      {"mod=57\r\ntpCTe=4", true, true, true, true},
      {"mod=57\r\ntpCTe=5", false, true, false, false},
      {"mod=57\r\ntpCTe=6", false, true, false, false},
      {"mod=67\r\ntpCTe=0", false, true, true, false},
      {"mod=64\r\ntpCTe=4", false, true, false, true},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, "[ide]\r\n" + c.ide + "\r\n" + resto);
    EXPECT_EQ(cte.ide.toma4.xNome == "TOMADOR", c.toma4) << c.ide;
    EXPECT_EQ(cte.compl_.xObs == "OBS", c.compl_) << c.ide;
    EXPECT_EQ(cte.vPrest.Comp.Count() == 1, c.comp) << c.ide;
    EXPECT_EQ(cte.rem.xNome == "REM", c.rem) << c.ide;
    EXPECT_EQ(cte.emit.xNome, "EMIT") << c.ide;
  }
}

TEST(CTeIni, ListaTerminaNaPrimeiraLacunaENoFimOuEmBranco) {
  struct Caso {
    std::string ini;
    int itens;
  } casos[] = {
      {IniDe({"[PASS001]", "xPass=A", "[PASS002]", "xPass=B", "[PASS004]", "xPass=D"}), 2},
      {IniDe({"[PASS001]", "xPass=A", "[PASS002]", "xPass=FIM", "[PASS003]", "xPass=C"}), 1},
      {IniDe({"[PASS001]", "xPass=A", "[PASS002]", "xPass= \t ", "[PASS003]", "xPass=C"}), 1},
      {IniDe({"[PASS001]", "xPass=A", "[PASS002]", "outra=B", "[PASS003]", "xPass=C"}), 1},
      // "fim" in lower case is a value.
      {IniDe({"[PASS001]", "xPass=fim"}), 1},
      {IniDe({"[PASS01]", "xPass=A"}), 0},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, IniDe({"[ide]", "mod=57"}) + c.ini);
    EXPECT_EQ(cte.compl_.fluxo.pass.Count(), c.itens) << c.ini;
  }
}

TEST(CTeIni, NumerosDeListaComTodosOsDigitos) {
  using ini::SecaoLista;
  EXPECT_EQ(SecaoLista("PASS", 1), "PASS001");
  EXPECT_EQ(SecaoLista("PASS", 999), "PASS999");
  EXPECT_EQ(SecaoLista("PASS", 1000), "PASS1000");
  EXPECT_EQ(SecaoLista("lacUnidTransp", 1, 2, 3), "lacUnidTransp001002003");
  EXPECT_EQ(ini::NumeroLista(7, 2), "07");

  // The 1000th item keeps its own section: all 1000 come back.
  TCTe cte;
  cte.ide.mod = 57;
  for (int n = 1; n <= 1000; ++n) cte.compl_.fluxo.pass.New()->xPass = "P" + std::to_string(n);
  const std::string t = Gravar(cte);
  EXPECT_EQ(Valor(t, "PASS100", "xPass"), "P100");
  EXPECT_EQ(Valor(t, "PASS1000", "xPass"), "P1000");
  TCTe lido;
  Ler(lido, t);
  ASSERT_EQ(lido.compl_.fluxo.pass.Count(), 1000);
  EXPECT_EQ(lido.compl_.fluxo.pass[99]->xPass, "P100");
  EXPECT_EQ(lido.compl_.fluxo.pass[999]->xPass, "P1000");
}

TEST(CTeIni, CUFDaUFDoEmitenteQuandoAusente) {
  struct Caso {
    std::string ini;
    int cUF;
  } casos[] = {
      {IniDe({"[ide]", "mod=57", "[emit]", "UF=SP"}), 35},
      {IniDe({"[ide]", "mod=57", "cUF=41", "[emit]", "UF=SP"}), 41},
      {IniDe({"[ide]", "mod=57", "[emit]", "UF="}), 0},
      {IniDe({"[ide]", "mod=57", "[emit]", "UF=XX"}), 0},
      {IniDe({"[ide]", "mod=64", "[emit]", "UF=RJ"}), 33},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, c.ini);
    EXPECT_EQ(cte.ide.cUF, c.cUF) << c.ini;
  }
}

TEST(CTeIni, AnulacaoSoComChave) {
  TCTe cte;
  cte.infCteAnu.dEmi = EncodeDateTime(2020, 5, 5, 0, 0, 0, 0);
  Ler(cte, IniDe({"[ide]", "mod=57", "[infCteAnu]", "chCte=", "dEmi=15/01/2024"}));
  EXPECT_DOUBLE_EQ(cte.infCteAnu.dEmi, EncodeDateTime(2020, 5, 5, 0, 0, 0, 0));
  EXPECT_EQ(cte.infCteAnu.chCte, "");
}

TEST(CTeIni, LerDuasVezesDobraAsListas) {
  const std::string t = IniDe({"[ide]", "mod=57", "[PASS001]", "xPass=A", "[ObsCont001]", "xCampo=C", "xTexto=T",
                               "[Comp001]", "xNome=FRETE", "vComp=1"});
  TCTe cte;
  Ler(cte, t);
  Ler(cte, t);
  EXPECT_EQ(cte.compl_.fluxo.pass.Count(), 2);
  EXPECT_EQ(cte.compl_.ObsCont.Count(), 2);
  EXPECT_EQ(cte.vPrest.Comp.Count(), 2);
}

TEST(CTeIni, TextoDoEscritorSemLinhaVaziaComCRLF) {
  TCTe cte;
  testes::Preencher(cte);
  const std::string t = Gravar(cte);
  EXPECT_EQ(t.rfind("[infCTe]\r\nversao=4.00\r\n[ide]\r\n", 0), 0u) << t.substr(0, 60);
  EXPECT_EQ(t.find("\r\n\r\n"), std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
  for (size_t p = t.find('\n'); p != std::string::npos; p = t.find('\n', p + 1)) ASSERT_EQ(t[p - 1], '\r');
}

TEST(CTeIni, VersaoEscritaPelaTabelaDeVersoes) {
  struct Caso {
    double versao;
    const char* texto;
  } casos[] = {{2.0, "2.00"}, {3.0, "3.00"}, {4.0, "4.00"}, {3.5, "2.00"}, {0, "2.00"}};
  for (const Caso& c : casos) {
    TCTe cte;
    cte.ide.mod = 57;
    cte.infCte.versao = c.versao;
    EXPECT_EQ(Valor(Gravar(cte), "infCTe", "versao"), c.texto) << c.versao;
  }
}

TEST(CTeIni, EscritorRecusaChaveInvalida) {
  for (const char* id : {"", "CTe123", "CTe35240111222333000181570010000001231123456780"}) {
    TCTe cte;
    cte.ide.mod = 57;
    cte.infCte.Id = id;
    try {
      TCTeIniWriter(&cte).GravarIni();
      ADD_FAILURE() << id;
    } catch (const EVozuDFeException& e) {
      EXPECT_STREQ(e.what(), "CTe Inconsistente para gerar INI. Chave Inválida.");
    }
  }
}

TEST(CTeIni, EntradaQueNaoEIniNemArquivo) {
  const std::string ausente = (std::filesystem::temp_directory_path() / "vero_cte_ini_ausente.ini").string();
  struct Caso {
    std::string entrada, erro;
  } casos[] = {
      {"", "String INI informada não é válida."},
      {"<CTe><ide/></CTe>", "String INI informada não é válida."},
      {"{\"ide\": 1}", "String INI informada não é válida."},
      {std::string(300, 'a'), "String INI informada não é válida."},
      {ausente, "Arquivo: " + ausente + " não encontrado."},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    try {
      Ler(cte, c.entrada);
      ADD_FAILURE() << c.entrada;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
  }
}

TEST(CTeIni, LeDeArquivo) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vero_cte_ini_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string nome = (dir / "cte.ini").string();
  {
    std::ofstream f(nome, std::ios::binary);
    f << IniDe({"[ide]", "mod=57", "natOp=DO ARQUIVO"});
  }
  TCTe cte;
  Ler(cte, nome);
  EXPECT_EQ(cte.ide.natOp, "DO ARQUIVO");
  std::filesystem::remove_all(dir);
}

// ---- identification ----

TEST(CTeIniIde, AmbienteEFormaDeEmissaoDoLeitor) {
  struct Caso {
    TVozuTipoAmbiente ambiente;
    int forma;
    TVozuTipoAmbiente tpAmb;
    TVozuTipoEmissao tpEmis;
  } casos[] = {
      {TVozuTipoAmbiente::taHomologacao, 0, TVozuTipoAmbiente::taHomologacao, TVozuTipoEmissao::teNormal},
      {TVozuTipoAmbiente::taProducao, 1, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal},
      {TVozuTipoAmbiente::taProducao, 5, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teFSDA},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    TCTeIniReader r(&cte);
    r.Ambiente = c.ambiente;
    r.FormaEmissaoCodigo = c.forma;
    r.LerIni(IniDe({"[ide]", "mod=57"}));
    EXPECT_EQ(cte.ide.tpAmb, c.tpAmb);
    EXPECT_EQ(cte.ide.tpEmis, c.tpEmis);
  }
  // The keys win over the settings.
  TCTe cte;
  TCTeIniReader r(&cte);
  r.Ambiente = TVozuTipoAmbiente::taHomologacao;
  r.FormaEmissaoCodigo = 5;
  r.LerIni(IniDe({"[ide]", "mod=57", "tpAmb=1", "tpEmis=1"}));
  EXPECT_EQ(cte.ide.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(cte.ide.tpEmis, TVozuTipoEmissao::teNormal);
}

TEST(CTeIniIde, PadroesDaTabela) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "natOp=FRETE"}));
  const TIde& i = cte.ide;
  EXPECT_EQ(i.mod, 57);
  EXPECT_EQ(i.serie, 1);
  EXPECT_EQ(i.verProc, "ViriZIr");
  EXPECT_EQ(i.tpImp, TVozuTipoImpressao::tiRetrato);
  EXPECT_EQ(i.modal, TModal::mdRodoviario);
  EXPECT_EQ(i.indIEToma, TindIEDest::inContribuinte);
  EXPECT_EQ(i.indGlobalizado, TIndicador::tiNao);
  EXPECT_EQ(i.procEmi, TVozuProcessoEmissao::peAplicativoContribuinte);
  EXPECT_EQ(i.tpCTe, TvkteTipoCTe::tcNormal);
  EXPECT_EQ(i.toma3.toma, TvkteTomador::tmRemetente);
}

TEST(CTeIniIde, XDetRetiraSoQuandoTemTexto) {
  TCTe cte;
  cte.ide.xDetRetira = "ANTES";
  Ler(cte, IniDe({"[ide]", "mod=57", "xDetRetira="}));
  EXPECT_EQ(cte.ide.xDetRetira, "ANTES");
  Ler(cte, IniDe({"[ide]", "mod=57", "xDetRetira=NA FILIAL"}));
  EXPECT_EQ(cte.ide.xDetRetira, "NA FILIAL");
}

// Strict codes end the reading with the conversion's text; what came
// before stays.
TEST(CTeIniIde, CodigosEstritosFalhamComOTexto) {
  struct Caso {
    std::vector<std::string_view> linhas;
    std::string erro;
  } casos[] = {
      {{"[ide]", "natOp=ANTES", "tpImp=9"}, "Valor string inválido para TVozuTipoImpressao: 9"},
      {{"[ide]", "natOp=ANTES", "procEmi=7"}, "Valor string inválido para TVozuProcessoEmissao: 7"},
      {{"[ide]", "natOp=ANTES", "modal=09"}, "Valor string inválido para TModal: 09"},
      {{"[ide]", "natOp=ANTES", "indGlobalizado=5"}, "Valor string inválido para TIndicador: 5"},
      {{"[ide]", "natOp=ANTES", "indIEToma=3"}, "Valor string inválido para TindIEDest: 3"},
      {{"[ide]", "natOp=ANTES", "pRedutor=10", "tpEnteGov=9"}, "Valor string inválido para TtpEnteGov: 9"},
      {{"[ide]", "natOp=ANTES", "pRedutor=10", "tpOperGov=9"}, "Valor string inválido para TtpOperGov: 9"},
      {{"[ide]", "natOp=ANTES", "[ICMS00]", "CST=99"}, "Valor string inválido para TCSTIcms: 99"},
      {{"[ide]", "natOp=ANTES", "[ICMSOutraUF]", "CST=A"}, "Valor string inválido para TCSTIcms: A"},
  };
  for (const Caso& c : casos) {
    std::string t;
    for (std::string_view l : c.linhas) t += std::string(l) + "\r\n";
    TCTe cte;
    try {
      Ler(cte, t);
      ADD_FAILURE() << t;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
    EXPECT_EQ(cte.ide.natOp, "ANTES") << t;
  }
}

TEST(CTeIniIde, FalhaParaNaChaveNaOrdemDeLeitura) {
  TCTe cte;
  EXPECT_THROW(Ler(cte, IniDe({"[ide]", "dhEmi=15/01/2024 14:30:00", "tpImp=1", "tpCTe=3", "procEmi=9",
                               "verProc=DEPOIS", "refCTe=DEPOIS"})),
               vero::rtl::Exception);
  EXPECT_DOUBLE_EQ(cte.ide.dhEmi, EncodeDateTime(2024, 1, 15, 14, 30, 0, 0));
  EXPECT_EQ(cte.ide.tpCTe, TvkteTipoCTe::tcSubstituto);
  EXPECT_EQ(cte.ide.verProc, "");
  EXPECT_EQ(cte.ide.refCTE, "");
}

TEST(CTeIniIde, OrdemDasChavesEscritas) {
  TCTe cte;
  cte.ide.mod = 64;
  cte.ide.gCompraGov.pRedutor = 5;
  EXPECT_EQ(Chaves(Gravar(cte), "ide"),
            (std::vector<std::string>{
                "cCT",     "CFOP",    "natOp",   "forPag",     "mod",            "serie",     "nCT",   "dhEmi",
                "tpImp",   "tpEmis",  "tpAmb",   "procEmi",    "verProc",        "dhCont",    "xJust", "tpCTe",
                "refCTe",  "cMunEnv", "xMunEnv", "UFEnv",      "modal",          "tpServ",    "cMunIni", "xMunIni",
                "UFIni",   "cMunFim", "xMunFim", "UFFim",      "retira",         "xDetRetira", "indGlobalizado",
                "indIEToma", "cUF",   "dhSaidaOrig", "dhChegadaDest", "tpEnteGov", "pRedutor", "tpOperGov"}));
}

TEST(CTeIniIde, PRedutorZeroIgnoraEnteGovERefDFe) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "pRedutor=0", "tpEnteGov=9", "tpOperGov=9", "[refDFe001]",
                  "refDFeAnt=35240111222333000181570010000001231123456789"}));
  EXPECT_EQ(cte.ide.gCompraGov.refDFe.Count(), 0);
  EXPECT_EQ(cte.ide.gCompraGov.tpEnteGov, TtpEnteGov::tcgNenhum);

  TCTe com;
  Ler(com, IniDe({"[ide]", "mod=57", "pRedutor=12,5", "tpEnteGov=1", "tpOperGov=2", "[refDFe001]",
                  "refDFeAnt=35240111222333000181570010000001231123456789"}));
  EXPECT_DOUBLE_EQ(com.ide.gCompraGov.pRedutor, 12.5);
  EXPECT_EQ(com.ide.gCompraGov.refDFe.Count(), 1);
  const std::string t = Gravar(com);
  EXPECT_EQ(Valor(t, "ide", "pRedutor"), "12,5");
  EXPECT_EQ(Valor(t, "ide", "tpEnteGov"), "1");
  EXPECT_EQ(Valor(t, "refDFe001", "refDFeAnt"), "35240111222333000181570010000001231123456789");
  EXPECT_EQ(Valor(Gravar(cte), "ide", "pRedutor"), "(ausente)");
}

TEST(CTeIniIde, ChavesPorTipoDeDocumento) {
  struct Caso {
    int mod;
    TvkteTipoCTe tpCTe;
    bool municipios, gtve, toma3;
  } casos[] = {
      {57, TvkteTipoCTe::tcNormal, true, false, true},
      {57, TvkteTipoCTe::tcCTeSimp, false, false, true},
      {57, TvkteTipoCTe::tcSubstCTeSimpl, false, false, true},
      {64, TvkteTipoCTe::tcGTVe, true, true, false},
      {67, TvkteTipoCTe::tcNormal, true, false, false},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    cte.ide.mod = c.mod;
    cte.ide.tpCTe = c.tpCTe;
    cte.ide.UFIni = "SP";
    cte.ide.UFFim = "RJ";
    const std::string t = Gravar(cte);
    for (const char* k : {"cMunIni", "xMunIni", "cMunFim", "xMunFim", "indGlobalizado", "indIEToma"})
      EXPECT_EQ(Valor(t, "ide", k) != "(ausente)", c.municipios) << c.mod << " " << k;
    EXPECT_EQ(Valor(t, "ide", "UFIni"), "SP");
    EXPECT_EQ(Valor(t, "ide", "UFFim"), "RJ");
    EXPECT_EQ(Valor(t, "ide", "dhSaidaOrig") != "(ausente)", c.gtve) << c.mod;
    EXPECT_EQ(Valor(t, "ide", "dhChegadaDest") != "(ausente)", c.gtve) << c.mod;
    EXPECT_EQ(TemSecao(t, "toma3"), c.toma3) << c.mod;
  }
}

// Written with their time, so they read back whole.
TEST(CTeIniIde, DatasComAHora) {
  TCTe cte;
  cte.ide.mod = 64;
  cte.ide.dhEmi = EncodeDateTime(2024, 1, 15, 14, 30, 0, 0);
  cte.ide.dhCont = EncodeDateTime(2024, 1, 15, 9, 5, 7, 0);
  cte.ide.dhSaidaOrig = EncodeDateTime(2024, 1, 16, 8, 0, 0, 0);
  cte.ide.dhChegadaDest = EncodeDateTime(2024, 1, 17, 0, 0, 0, 0);
  const std::string t = Gravar(cte);
  EXPECT_EQ(Valor(t, "ide", "dhEmi"), "15/01/2024 14:30:00");
  EXPECT_EQ(Valor(t, "ide", "dhCont"), "15/01/2024 09:05:07");
  EXPECT_EQ(Valor(t, "ide", "dhChegadaDest"), "17/01/2024");
  TCTe lido;
  Ler(lido, t);
  EXPECT_DOUBLE_EQ(lido.ide.dhEmi, cte.ide.dhEmi);
  EXPECT_DOUBLE_EQ(lido.ide.dhCont, cte.ide.dhCont);
  EXPECT_DOUBLE_EQ(lido.ide.dhSaidaOrig, cte.ide.dhSaidaOrig);
  EXPECT_DOUBLE_EQ(lido.ide.dhChegadaDest, cte.ide.dhChegadaDest);
}

// ---- complement ----

TEST(CTeIniCompl, TipoDataEscolheOGrupo) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[compl]", "TipoData=4", "tpPer=4", "dProg=10/01/2024", "dIni=11/01/2024",
                  "dFim=12/01/2024", "TipoHora=4", "tpHor=4", "hProg=08:00:00", "hIni=09:00:00",
                  "hFim=18:30:00"}));
  const TEntrega& e = cte.compl_.Entrega;
  EXPECT_EQ(e.TipoData, TvkteTipoDataPeriodo::tdNoPeriodo);
  EXPECT_EQ(e.noPeriodo.tpPer, TvkteTipoDataPeriodo::tdNoPeriodo);
  EXPECT_DOUBLE_EQ(e.noPeriodo.dIni, EncodeDateTime(2024, 1, 11, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(e.noPeriodo.dFim, EncodeDateTime(2024, 1, 12, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(e.comData.dProg, 0);
  EXPECT_EQ(e.TipoHora, TvkteTipoHorarioIntervalo::thNoIntervalo);
  EXPECT_NEAR(e.noInter.hIni, 9.0 / 24, 1e-9);
  EXPECT_NEAR(e.noInter.hFim, 18.5 / 24, 1e-9);
  EXPECT_DOUBLE_EQ(e.comHora.hProg, 0);
  // Dates of the period as date-time: midnight without its time.
  const std::string tp = Gravar(cte);
  EXPECT_EQ(Valor(tp, "compl", "dIni"), "11/01/2024");
  EXPECT_EQ(Valor(tp, "compl", "hFim"), "18:30:00");

  TCTe nd;
  Ler(nd, IniDe({"[ide]", "mod=57", "[compl]", "TipoData=2", "tpPer=2", "dProg=10/01/2024", "TipoHora=1",
                 "tpHor=1", "hProg=08:15:00"}));
  EXPECT_EQ(nd.compl_.Entrega.comData.tpPer, TvkteTipoDataPeriodo::tdAteData);
  EXPECT_DOUBLE_EQ(nd.compl_.Entrega.comData.dProg, EncodeDateTime(2024, 1, 10, 0, 0, 0, 0));
  EXPECT_NEAR(nd.compl_.Entrega.comHora.hProg, 8.25 / 24, 1e-9);

  // Not informed: no group read, and the writer writes none.
  TCTe sem;
  Ler(sem, IniDe({"[ide]", "mod=57", "[compl]", "tpPer=2", "tpHor=2"}));
  EXPECT_EQ(sem.compl_.Entrega.TipoData, TvkteTipoDataPeriodo::tdNaoInformado);
  EXPECT_EQ(sem.compl_.Entrega.semData.tpPer, TvkteTipoDataPeriodo::tdSemData);
  const std::string t = Gravar(sem);
  EXPECT_EQ(Valor(t, "compl", "TipoData"), "-1");
  EXPECT_EQ(Valor(t, "compl", "tpPer"), "(ausente)");
  EXPECT_EQ(Valor(t, "compl", "tpHor"), "(ausente)");
}

TEST(CTeIniCompl, HoraInvalidaFalhaALeitura) {
  TCTe cte;
  EXPECT_THROW(Ler(cte, IniDe({"[ide]", "mod=57", "natOp=ANTES", "[compl]", "TipoHora=1", "hProg=25:99"})),
               vero::rtl::EConvertError);
  EXPECT_EQ(cte.ide.natOp, "ANTES");
}

TEST(CTeIniCompl, ObsContPrefereCampoEGravaXCampo) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[ObsCont001]", "xCampo=A", "Campo=B", "xTexto=X", "Texto=Y", "[ObsCont002]",
                  "xCampo=C", "Campo=", "[ObsFisco001]", "xCampo=F", "xTexto=G"}));
  ASSERT_EQ(cte.compl_.ObsCont.Count(), 1);
  EXPECT_EQ(cte.compl_.ObsCont[0]->xCampo, "B");
  EXPECT_EQ(cte.compl_.ObsCont[0]->xTexto, "Y");
  ASSERT_EQ(cte.compl_.ObsFisco.Count(), 1);
  EXPECT_EQ(cte.compl_.ObsFisco[0]->xCampo, "F");
  const std::string t = Gravar(cte);
  EXPECT_EQ(Chaves(t, "ObsCont001"), (std::vector<std::string>{"xCampo", "xTexto"}));
  EXPECT_EQ(Valor(t, "ObsCont001", "xCampo"), "B");
  EXPECT_EQ(Valor(t, "ObsFisco001", "xTexto"), "G");
}

// An observation of several lines goes through the INI whole: its line is
// written with CR, LF and the backslash escaped, and read back as it was; a
// text without a line break is written as it stands.
TEST(CTeIniCompl, ObservacaoDeVariasLinhasVoltaIgual) {
  const struct {
    std::string texto;
    std::string linha;  // the "xObs" line of the INI text
  } casos[] = {
      {"PRIMEIRA LINHA\r\nSEGUNDA LINHA\r\nTERCEIRA", "xObs=PRIMEIRA LINHA\\X0D\\X0ASEGUNDA LINHA\\X0D\\X0ATERCEIRA"},
      {"SO LF\nE SO CR\rFIM", "xObs=SO LF\\X0AE SO CR\\X0DFIM"},
      {"\r\nCOMECA E TERMINA NUMA QUEBRA\r\n", "xObs=\\X0D\\X0ACOMECA E TERMINA NUMA QUEBRA\\X0D\\X0A"},
      // The reader turns "\x" escapes of the text into bytes first: those
      // of a value of several lines are kept apart.
      {"PASTA C:\\notas\\x0A\\x41\nLINHA 2", "xObs=PASTA C:\\X5Cnotas\\X5Cx0A\\X5Cx41\\X0ALINHA 2"},
      {"SEM QUEBRA, PASTA C:\\notas\\novas", "xObs=SEM QUEBRA, PASTA C:\\notas\\novas"},
  };
  for (const auto& c : casos) {
    TCTe cte;
    cte.ide.mod = 57;
    cte.compl_.xObs = c.texto;
    const std::string t = Gravar(cte);
    EXPECT_NE(t.find("\r\n" + c.linha + "\r\n"), std::string::npos) << t;
    TCTe lido;
    Ler(lido, t);
    EXPECT_EQ(lido.compl_.xObs, c.texto) << c.linha;
    EXPECT_NE(Gravar(lido).find("\r\n" + c.linha + "\r\n"), std::string::npos);
  }
}

TEST(CTeIniCompl, OrdemDasChaves) {
  TCTe cte;
  cte.ide.mod = 57;
  cte.compl_.Entrega.TipoData = TvkteTipoDataPeriodo::tdNaData;
  cte.compl_.Entrega.TipoHora = TvkteTipoHorarioIntervalo::thNoIntervalo;
  EXPECT_EQ(Chaves(Gravar(cte), "compl"),
            (std::vector<std::string>{"xCaracAd", "xCaracSer", "xEmi", "xOrig", "xDest", "xRota", "TipoData", "tpPer",
                                      "dProg", "TipoHora", "tpHor", "hIni", "hFim", "origCalc", "destCalc", "xObs"}));
}

// ---- values and taxes ----

TEST(CTeIniImp, ImpVenceICMS) {
  struct Caso {
    std::string ini;
    double vTotTrib;
    std::string infAdFisco;
  } casos[] = {
      {IniDe({"[Imp]", "vTotTrib=10", "[ICMS]", "vTotTrib=20", "infAdFisco=DO ICMS"}), 10, "DO ICMS"},
      {IniDe({"[ICMS]", "vTotTrib=20", "infAdFisco=DO ICMS"}), 20, "DO ICMS"},
      {IniDe({"[Imp]", "vTotTrib=", "infAdFisco=", "[ICMS]", "vTotTrib=20", "infAdFisco=DO ICMS"}), 0, ""},
      {IniDe({"[Imp]", "vTotTrib=1.234,5678"}), 1234.5678, ""},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, IniDe({"[ide]", "mod=57"}) + c.ini);
    EXPECT_DOUBLE_EQ(cte.imp.vTotTrib.ToDouble(), c.vTotTrib) << c.ini;
    EXPECT_EQ(cte.imp.infAdFisco, c.infAdFisco) << c.ini;
  }
}

TEST(CTeIniImp, SituacoesDoICMS) {
  TCTe vazio;
  Ler(vazio, IniDe({"[ide]", "mod=57", "[ICMS00]", "CST=", "vBC=100"}));
  EXPECT_EQ(vazio.imp.ICMS.CST, TCSTIcms::cstVazio);
  EXPECT_EQ(vazio.imp.ICMS.ICMS00.vBC, Currency());

  // CST 20 in ICMS00: the group takes it, and no ICMS00 is written back.
  TCTe c20;
  Ler(c20, IniDe({"[ide]", "mod=57", "[ICMS00]", "CST=20", "vBC=100"}));
  EXPECT_EQ(c20.imp.ICMS.ICMS00.CST, TCSTIcms::cst20);
  EXPECT_EQ(c20.imp.ICMS.CST, TCSTIcms::cst20);
  EXPECT_FALSE(TemSecao(Gravar(c20), "ICMS00"));

  TCTe c45;
  Ler(c45, IniDe({"[ide]", "mod=57", "[ICMS45]", "CST=41", "vICMSDeson=1,5", "cBenef=SP123456"}));
  EXPECT_EQ(c45.imp.ICMS.CST, TCSTIcms::cst41);
  const std::string t45 = Gravar(c45);
  EXPECT_EQ(Chaves(t45, "ICMS45"), (std::vector<std::string>{"CST", "vICMSDeson", "cBenef"}));
  EXPECT_EQ(Valor(t45, "ICMS45", "CST"), "41");
  EXPECT_EQ(Valor(t45, "ICMS45", "vICMSDeson"), "1,5");
  // Read as it stands, written as money.
  TCTe deson;
  Ler(deson, IniDe({"[ide]", "mod=57", "[ICMS90]", "CST=90", "vICMSDeson=1,234567"}));
  EXPECT_DOUBLE_EQ(deson.imp.ICMS.ICMS90.vICMSDeson, 1.234567);
  EXPECT_EQ(Valor(Gravar(deson), "ICMS90", "vICMSDeson"), "1,2346");

  TCTe ou;
  Ler(ou, IniDe({"[ide]", "mod=57", "[ICMSOutraUF]", "CST=90", "vBCOutraUF=50", "pICMSOutraUF=12",
                 "vICMSOutraUF=6"}));
  EXPECT_EQ(ou.imp.ICMS.CST, TCSTIcms::cstICMSOutraUF);
  EXPECT_EQ(ou.imp.ICMS.ICMSOutraUF.CST, TCSTIcms::cst90);
  // What the reader gave comes back.
  const std::string tou = Gravar(ou);
  EXPECT_EQ(Valor(tou, "ICMSOutraUF", "CST"), "90");
  EXPECT_EQ(Valor(tou, "ICMSOutraUF", "vICMSOutraUF"), "6");
  EXPECT_FALSE(TemSecao(tou, "ICMS90"));

  // The last section taken gives the situation; ICMSSN wins.
  TCTe varios;
  Ler(varios, IniDe({"[ide]", "mod=57", "[ICMS00]", "CST=00", "[ICMS60]", "CST=60", "[ICMSSN]", "indSN=1"}));
  EXPECT_EQ(varios.imp.ICMS.CST, TCSTIcms::cstICMSSN);
  EXPECT_EQ(varios.imp.ICMS.ICMSSN.indSN, 1);
  const std::string tv = Gravar(varios);
  EXPECT_TRUE(TemSecao(tv, "ICMS00"));
  EXPECT_TRUE(TemSecao(tv, "ICMS60"));
  EXPECT_EQ(Valor(tv, "ICMSSN", "indSN"), "1");

  TCTe sn2;
  Ler(sn2, IniDe({"[ide]", "mod=57", "[ICMS90]", "CST=90", "[ICMSSN]", "indSN=2"}));
  EXPECT_EQ(sn2.imp.ICMS.CST, TCSTIcms::cst90);
  EXPECT_EQ(sn2.imp.ICMS.ICMSSN.indSN, 0);
  EXPECT_FALSE(TemSecao(Gravar(sn2), "ICMSSN"));
}

TEST(CTeIniImp, ICMSUFFimEInfTribFed) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[ICMSUFFim]", "vBCUFFim=0", "vICMSUFIni=3,25", "[infTribFed]", "vPIS=1",
                  "vCSLL=2"}));
  EXPECT_DOUBLE_EQ(cte.imp.ICMSUFFim.vICMSUFIni.ToDouble(), 3.25);
  EXPECT_DOUBLE_EQ(cte.imp.infTribFed.vPIS.ToDouble(), 1);
  const std::string t = Gravar(cte);
  EXPECT_EQ(Chaves(t, "ICMSUFFim"),
            (std::vector<std::string>{"vBCUFFim", "pFCPUFFim", "pICMSUFFim", "pICMSInter", "pICMSInterPart",
                                      "vFCPUFFim", "vICMSUFFim", "vICMSUFIni"}));
  EXPECT_EQ(Valor(t, "ICMSUFFim", "vICMSUFIni"), "3,25");
  EXPECT_FALSE(TemSecao(t, "infTribFed"));

  // All zero: the group keeps what it held.
  TCTe zero;
  zero.imp.ICMSUFFim.vBCUFFim = Currency::FromDouble(9);
  Ler(zero, IniDe({"[ide]", "mod=57", "[ICMSUFFim]", "vBCUFFim=0"}));
  EXPECT_DOUBLE_EQ(zero.imp.ICMSUFFim.vBCUFFim.ToDouble(), 9);

  TCTe os;
  Ler(os, IniDe({"[ide]", "mod=67", "[infTribFed]", "vPIS=1", "vCSLL=2"}));
  const std::string tos = Gravar(os);
  EXPECT_EQ(Chaves(tos, "infTribFed"), (std::vector<std::string>{"vPIS", "vCOFINS", "vIR", "vINSS", "vCSLL"}));
  EXPECT_EQ(Valor(tos, "infTribFed", "vCSLL"), "2");
}

TEST(CTeIniImp, CompSoParaNormalOuSubstituto) {
  struct Caso {
    int mod;
    TvkteTipoCTe tpCTe;
    bool comp;
  } casos[] = {{57, TvkteTipoCTe::tcNormal, true},      {57, TvkteTipoCTe::tcSubstituto, true},
               {57, TvkteTipoCTe::tcComplemento, false}, {57, TvkteTipoCTe::tcAnulacao, false},
               {67, TvkteTipoCTe::tcNormal, false}};
  for (const Caso& c : casos) {
    TCTe cte;
    cte.ide.mod = c.mod;
    cte.ide.tpCTe = c.tpCTe;
    TCompCollectionItem& k = *cte.vPrest.Comp.New();
    k.xNome = "FRETE";
    k.vComp = Currency::FromDouble(12.5);
    const std::string t = Gravar(cte);
    EXPECT_EQ(TemSecao(t, "Comp001"), c.comp) << c.mod << " " << static_cast<int>(c.tpCTe);
    if (c.comp) {
      EXPECT_EQ(Valor(t, "Comp001", "vComp"), "12,5");
    }
  }
}

// ---- parties ----

TEST(CTeIniPartes, Toma4SoComNome) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[toma4]", "CNPJCPF=11222333000181", "IE=123"}));
  EXPECT_EQ(cte.ide.toma4.CNPJCPF, "");

  TCTe com;
  Ler(com, IniDe({"[ide]", "mod=57", "[toma4]", "toma=4", "CNPJCPF=11222333000181", "xNome=TOMADOR",
                  "email=a@b.c", "UF=SP"}));
  EXPECT_EQ(com.ide.toma4.toma, TvkteTomador::tmOutros);
  EXPECT_EQ(com.ide.toma4.CNPJCPF, "11222333000181");
  EXPECT_EQ(com.ide.toma4.email, "a@b.c");
  EXPECT_EQ(com.ide.toma4.enderToma.cPais, 0);
  EXPECT_EQ(com.ide.toma4.enderToma.xPais, "");

  // toma is not written: read back it is the sender.
  const std::string t = Gravar(com);
  EXPECT_EQ(Chaves(t, "toma4"),
            (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "xFant", "fone", "xLgr", "nro", "xCpl", "xBairro",
                                      "cMun", "xMun", "CEP", "UF", "cPais", "xPais", "email"}));
  TCTe lido;
  Ler(lido, t);
  EXPECT_EQ(lido.ide.toma4.toma, TvkteTomador::tmRemetente);
  EXPECT_EQ(lido.ide.toma4.xNome, "TOMADOR");

  // Without a taker: the section has empty values and reads as nothing.
  TCTe sem;
  sem.ide.mod = 57;
  const std::string ts = Gravar(sem);
  EXPECT_EQ(Valor(ts, "toma4", "xNome"), "");
  TCTe lsem;
  lsem.ide.toma4.IE = "MANTIDO";
  Ler(lsem, ts);
  EXPECT_EQ(lsem.ide.toma4.IE, "MANTIDO");
}

TEST(CTeIniPartes, EmitComCRT) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[emit]", "CNPJ=11222333000181", "IE=111.222", "xNome=EMIT", "fone=(11) 3333",
                  "CEP=01001000", "cMun=3550308"}));
  EXPECT_EQ(cte.emit.CRT, TCRT::crtNenhum);
  EXPECT_EQ(cte.emit.IE, "111.222");
  EXPECT_EQ(cte.emit.enderEmit.fone, "(11) 3333");
  EXPECT_EQ(cte.emit.enderEmit.CEP, 1001000);
  TCTe c3;
  Ler(c3, IniDe({"[ide]", "mod=57", "[emit]", "CRT=3", "IEST=999"}));
  EXPECT_EQ(c3.emit.CRT, TCRT::crtRegimeNormal);
  EXPECT_EQ(c3.emit.IEST, "");
  const std::string t = Gravar(cte);
  EXPECT_EQ(Chaves(t, "emit"), (std::vector<std::string>{"CNPJ", "IE", "xNome", "xFant", "CRT", "xLgr", "nro", "xCpl",
                                                          "xBairro", "cMun", "xMun", "CEP", "UF", "fone"}));
  EXPECT_EQ(Valor(t, "emit", "CRT"), "");
  EXPECT_EQ(Valor(Gravar(c3), "emit", "CRT"), "3");
}

TEST(CTeIniPartes, RemetenteComPaisPadraoEEmail) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[rem]", "CNPJCPF=12345678909", "xNome=REM", "Email=r@e.m", "[locColeta]",
                  "xNome=COLETA", "cMun=3550308"}));
  EXPECT_EQ(cte.rem.email, "r@e.m");
  EXPECT_EQ(cte.rem.enderReme.cPais, 1058);
  EXPECT_EQ(cte.rem.enderReme.xPais, "BRASIL");
  EXPECT_EQ(cte.rem.locColeta.xNome, "COLETA");
  EXPECT_EQ(cte.rem.locColeta.cMun, 3550308);

  // A foreign country is written under other keys and reads back as Brazil.
  cte.rem.enderReme.cPais = 1600;
  cte.rem.enderReme.xPais = "CHINA";
  const std::string t = Gravar(cte);
  EXPECT_EQ(Chaves(t, "rem"), (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "xFant", "fone", "Email", "xLgr",
                                                         "nro", "xCpl", "xBairro", "cMun", "xMun", "CEP", "UF",
                                                         "PaisCod", "Pais"}));
  EXPECT_EQ(Valor(t, "rem", "PaisCod"), "1600");
  EXPECT_EQ(Chaves(t, "locColeta"),
            (std::vector<std::string>{"CNPJCPF", "xNome", "xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF"}));
  TCTe lido;
  Ler(lido, t);
  EXPECT_EQ(lido.rem.enderReme.cPais, 1058);
  EXPECT_EQ(lido.rem.enderReme.xPais, "BRASIL");
  EXPECT_EQ(lido.rem.email, "r@e.m");
}

// The e-mails of Exped, Receb and Dest and the ISUF are written so that they
// read back; locEnt is read only.
TEST(CTeIniPartes, ExpedRecebDestVoltamInteiros) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=57", "[Exped]", "xNome=EXP", "email=e@x.p", "[Receb]", "xNome=REC", "email=r@e.c",
                  "cPais=1600", "xPais=CHINA", "[Dest]", "xNome=DEST", "email=d@e.s", "ISUF=123456789", "[locEnt]",
                  "xNome=ENTREGA", "UF=RJ"}));
  EXPECT_EQ(cte.exped.email, "e@x.p");
  EXPECT_EQ(cte.exped.enderExped.cPais, 1058);
  EXPECT_EQ(cte.receb.enderReceb.cPais, 1600);
  EXPECT_EQ(cte.dest.ISUF, "123456789");
  EXPECT_EQ(cte.dest.locEnt.xNome, "ENTREGA");
  const std::string t = Gravar(cte);
  EXPECT_EQ(Chaves(t, "Exped"), (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "fone", "xLgr", "nro", "xCpl",
                                                           "xBairro", "cMun", "xMun", "CEP", "UF", "cPais", "xPais",
                                                           "email"}));
  EXPECT_EQ(Chaves(t, "Dest"), (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "fone", "ISUF", "xLgr", "nro",
                                                          "xCpl", "xBairro", "cMun", "xMun", "CEP", "UF", "cPais",
                                                          "xPais", "email"}));
  EXPECT_FALSE(TemSecao(t, "locEnt"));
  TCTe lido;
  Ler(lido, t);
  EXPECT_EQ(lido.exped.email, "e@x.p");
  EXPECT_EQ(lido.receb.email, "r@e.c");
  EXPECT_EQ(lido.dest.email, "d@e.s");
  EXPECT_EQ(lido.dest.ISUF, "123456789");
  EXPECT_EQ(lido.receb.enderReceb.xPais, "CHINA");
}

TEST(CTeIniPartes, GTVeSemLocColetaComLocEnt) {
  TCTe cte;
  Ler(cte, IniDe({"[ide]", "mod=64", "tpCTe=4", "[rem]", "xNome=REM", "[locColeta]", "xNome=COLETA", "[Dest]",
                  "xNome=DEST", "[locEnt]", "xNome=ENTREGA", "[Exped]", "xNome=EXP"}));
  EXPECT_EQ(cte.rem.xNome, "REM");
  EXPECT_EQ(cte.rem.locColeta.xNome, "");
  EXPECT_EQ(cte.dest.locEnt.xNome, "ENTREGA");
  EXPECT_EQ(cte.exped.xNome, "");
  const std::string t = Gravar(cte);
  EXPECT_TRUE(TemSecao(t, "rem"));
  EXPECT_TRUE(TemSecao(t, "Dest"));
  for (const char* s : {"locColeta", "locEnt", "Exped", "Receb", "toma4", "toma3", "vPrest", "Imp"})
    EXPECT_FALSE(TemSecao(t, s)) << s;
}

// ---- round trips ----

// A CT-e of the sections above, as INI text written by hand.
const std::string kCTeIni = IniDe({
    "[infCTe]", "versao=4.00",
    "[ide]", "cUF=35", "cCT=12345678", "CFOP=5353", "natOp=PRESTACAO DE SERVICO", "mod=57", "serie=1", "nCT=123",
    "dhEmi=15/01/2024 10:30:00", "tpImp=1", "tpEmis=1", "tpAmb=2", "procEmi=0", "verProc=1.0", "tpCTe=0",
    "cMunEnv=3550308", "xMunEnv=SAO PAULO", "UFEnv=SP", "modal=01", "tpServ=0", "cMunIni=3550308",
    "xMunIni=SAO PAULO", "UFIni=SP", "cMunFim=3304557", "xMunFim=RIO DE JANEIRO", "UFFim=RJ", "retira=1",
    "xDetRetira=NA FILIAL", "indGlobalizado=0", "indIEToma=1",
    "[toma3]", "toma=3",
    "[compl]", "xCaracAd=ENTREGA", "xCaracSer=EXPRESSO", "xEmi=FULANO", "xOrig=SAO", "xDest=RIO", "xRota=R1",
    "TipoData=2", "tpPer=2", "dProg=20/01/2024", "TipoHora=1", "tpHor=1", "hProg=08:30:00", "xObs=OBSERVACAO",
    "[PASS001]", "xPass=CAMPINAS",
    "[ObsCont001]", "xCampo=PEDIDO", "xTexto=123",
    "[emit]", "CNPJ=11222333000181", "IE=111222333444", "xNome=TRANSPORTADORA TESTE", "CRT=3", "xLgr=RUA A",
    "nro=10", "xBairro=CENTRO", "cMun=3550308", "xMun=SAO PAULO", "CEP=01001000", "UF=SP", "fone=1133334444",
    "[rem]", "CNPJCPF=12345678909", "IE=ISENTO", "xNome=REMETENTE", "Email=rem@exemplo.com", "xLgr=RUA B", "nro=2",
    "xBairro=BAIRRO", "cMun=3550308", "xMun=SAO PAULO", "CEP=01002000", "UF=SP",
    "[Dest]", "CNPJCPF=11222333000181", "IE=123456789", "xNome=DESTINATARIO", "xLgr=RUA C", "nro=3",
    "xBairro=BAIRRO", "cMun=3304557", "xMun=RIO DE JANEIRO", "CEP=20000000", "UF=RJ", "email=dest@exemplo.com",
    "[vPrest]", "vTPrest=150,5", "vRec=150,5",
    "[Comp001]", "xNome=FRETE PESO", "vComp=100",
    "[Comp002]", "xNome=PEDAGIO", "vComp=50,5",
    "[Imp]", "vTotTrib=15,05", "infAdFisco=INFO FISCO",
    "[ICMS00]", "CST=00", "vBC=150,5", "pICMS=12", "vICMS=18,06",
});

TEST(CTeIniIdaEVolta, IniLidoEEscritoDeNovoIgual) {
  TCTe cte;
  Ler(cte, kCTeIni);
  EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmDestinatario);
  EXPECT_EQ(cte.vPrest.Comp.Count(), 2);
  EXPECT_EQ(cte.compl_.Entrega.comData.dProg, EncodeDateTime(2024, 1, 20, 0, 0, 0, 0));
  const std::string t1 = Gravar(cte);
  TCTe de_novo;
  Ler(de_novo, t1);
  de_novo.infCte.Id = cte.infCte.Id;
  EXPECT_EQ(Gravar(de_novo), t1);
  // Every key of the fixture is written back with its value.
  TMemIniFile fixture;
  fixture.LoadFromText(kCTeIni);
  vero::rtl::TStringList secoes;
  fixture.ReadSections(secoes);
  // Integers are written as numbers: the CEP loses its leading zero.
  fixture.WriteString("emit", "CEP", "1001000");
  fixture.WriteString("rem", "CEP", "1002000");
  for (int s = 0; s < secoes.Count(); ++s)
    for (const std::string& k : Chaves(kCTeIni, secoes[s]))
      EXPECT_EQ(Valor(t1, secoes[s], k), fixture.ReadString(secoes[s], k, "")) << secoes[s] << "." << k;
}

// Kinds whose groups are all in the sections above. The writer writes no
// "Comp" for an annulment and no "toma" of toma4, so the fixtures have none.
TEST(CTeIniIdaEVolta, XmlIniXmlIgual) {
  testes::FusoDoEstado fuso;
  struct Caso {
    const char* nome;
    const char* trecho;
    void (*ajuste)(TCTe&);
  } casos[] = {
      {"CT-e de anulação", "<ObsCont xCampo=\"PEDIDO\">", [](TCTe& c) { c.ide.tpCTe = TvkteTipoCTe::tcAnulacao; }},
      {"CT-e com tomador 4", "<toma4><toma>0</toma><CNPJ>11222333000181</CNPJ>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         c.ide.toma4.CNPJCPF = "11222333000181";
         c.ide.toma4.IE = "123456789";
         c.ide.toma4.xNome = "TOMADOR";
         c.ide.toma4.enderToma = c.rem.enderReme;
         c.ide.toma4.enderToma.xLgr = "RUA T";
         c.ide.toma4.enderToma.nro = "1";
         c.ide.toma4.enderToma.xBairro = "B";
         c.ide.toma4.enderToma.cMun = 3550308;
         c.ide.toma4.enderToma.xMun = "SAO PAULO";
         c.ide.toma4.enderToma.UF = "SP";
       }},
      {"expedidor, recebedor e entrega no período e no intervalo", "<email>exp@exemplo.com</email></exped>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         c.exped = {};
         c.exped.CNPJCPF = "11222333000181";
         c.exped.IE = "123";
         c.exped.xNome = "EXPEDIDOR";
         c.exped.fone = "1133335555";
         c.exped.enderExped = c.rem.enderReme;
         c.exped.email = "exp@exemplo.com";
         c.receb.CNPJCPF = "12345678909";
         c.receb.xNome = "RECEBEDOR";
         c.receb.enderReceb = c.dest.enderDest;
         c.receb.enderReceb.cPais = 1058;
         c.dest.ISUF = "123456789";
         TEntrega& e = c.compl_.Entrega;
         e.TipoData = TvkteTipoDataPeriodo::tdNoPeriodo;
         e.noPeriodo.tpPer = TvkteTipoDataPeriodo::tdNoPeriodo;
         e.noPeriodo.dIni = EncodeDateTime(2024, 1, 20, 0, 0, 0, 0);
         e.noPeriodo.dFim = EncodeDateTime(2024, 1, 22, 0, 0, 0, 0);
         e.TipoHora = TvkteTipoHorarioIntervalo::thNoIntervalo;
         e.noInter.tpHor = TvkteTipoHorarioIntervalo::thNoIntervalo;
         e.noInter.hIni = EncodeDateTime(1899, 12, 30, 8, 0, 0, 0);
         e.noInter.hFim = EncodeDateTime(1899, 12, 30, 17, 45, 30, 0);
       }},
      {"ICMS20 desonerado", "<vICMSDeson>1.50</vICMSDeson><cBenef>SP123456</cBenef></ICMS20>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         TCST20& g = c.imp.ICMS.ICMS20;
         c.imp.ICMS.CST = g.CST = TCSTIcms::cst20;
         g.pRedBC = Currency::FromDouble(10);
         g.vBC = Currency::FromDouble(135.45);
         g.pICMS = Currency::FromDouble(12);
         g.vICMS = Currency::FromDouble(16.25);
         g.vICMSDeson = 1.5;
         g.cBenef = "SP123456";
       }},
      {"ICMS45 41", "<ICMS45><CST>41</CST></ICMS45>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         c.imp.ICMS.CST = c.imp.ICMS.ICMS45.CST = TCSTIcms::cst41;
       }},
      {"ICMS60", "<vCred>1.20</vCred></ICMS60>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         TCST60& g = c.imp.ICMS.ICMS60;
         c.imp.ICMS.CST = g.CST = TCSTIcms::cst60;
         g.vBCSTRet = Currency::FromDouble(100);
         g.vICMSSTRet = Currency::FromDouble(12);
         g.pICMSSTRet = Currency::FromDouble(12);
         g.vCred = Currency::FromDouble(1.2);
       }},
      {"ICMSOutraUF", "<vICMSOutraUF>7.00</vICMSOutraUF></ICMSOutraUF>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         TICMSOutraUF& g = c.imp.ICMS.ICMSOutraUF;
         c.imp.ICMS.CST = TCSTIcms::cstICMSOutraUF;
         g.CST = TCSTIcms::cst90;
         g.vBCOutraUF = Currency::FromDouble(100);
         g.pICMSOutraUF = Currency::FromDouble(7);
         g.vICMSOutraUF = Currency::FromDouble(7);
       }},
      {"Simples Nacional", "<indSN>1</indSN>", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
         c.imp.ICMS.CST = TCSTIcms::cstICMSSN;
         c.imp.ICMS.ICMSSN.indSN = 1;
       }},
  };
  for (const Caso& c : casos) {
    TCTe original;
    Ler(original, kCTeIni);
    original.vPrest.Comp.Clear();
    c.ajuste(original);
    TCTeXmlWriter w1(original);
    w1.GerarXml();
    const std::string xml1 = w1.Document().SaveToXml();

    TCTe lido;
    Ler(lido, TCTeIniWriter(&original).GravarIni());
    TCTeXmlWriter w2(lido);
    w2.GerarXml();
    EXPECT_EQ(w2.Document().SaveToXml(), xml1) << c.nome;
    EXPECT_NE(xml1.find("<email>dest@exemplo.com</email></dest>"), std::string::npos) << c.nome;
    EXPECT_NE(xml1.find(c.trecho), std::string::npos) << c.nome << "\n" << xml1;
  }
}

}  // namespace
}  // namespace vero::documents::cte
