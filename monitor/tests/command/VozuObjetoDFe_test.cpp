#include "monitor/command/VozuObjetoDFe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "monitor/command/VozuCmd.h"

namespace vero::monitor {
namespace {

// Calls every routine once with distinct arguments.
void ChamarTodos(const TVozuObjetoDFe& obj) {
  obj.DoAntesDeImprimir(true);
  obj.DoConfiguraDABPe(false, "bpe");
  obj.DoConfiguraDANFSe(true, "nfse");
  obj.DoDepoisDeImprimir();
  obj.DoConfiguraDANFe(true, "nfe");
  obj.DoValidarIntegrador("chave");
  obj.DoConfiguraDACTe(false, "cte");
  obj.DoConfiguraExtratoSAT("sat", true);
}

TEST(TVozuObjetoDFe, GanchosNaoAtribuidosSaoPulados) {
  TVozuObjetoDFe obj(nullptr);
  EXPECT_NO_THROW(ChamarTodos(obj));
  EXPECT_EQ(obj.DoTextoAdicionalResposta(), "");
  EXPECT_EQ(obj.DoSubstituirVariaveis("Nota [ChaveNFe]"), "Nota [ChaveNFe]");
}

TEST(TVozuObjetoDFe, CadaRotinaChamaSeuGanchoComOsArgumentos) {
  TVozuObjetoDFe obj(nullptr);
  std::vector<std::string> log;
  auto b = [](bool v) { return std::string(v ? "T" : "F"); };
  obj.OnAntesDeImprimir = [&](bool preview) { log.push_back("antes " + b(preview)); };
  obj.OnConfiguraDABPe = [&](bool pdf, const std::string& t) { log.push_back("dabpe " + b(pdf) + t); };
  obj.OnConfiguraDANFSe = [&](bool pdf, const std::string& t) { log.push_back("danfse " + b(pdf) + t); };
  obj.OnDepoisDeImprimir = [&] { log.push_back("depois"); };
  obj.OnConfiguraDANFe = [&](bool pdf, const std::string& t) { log.push_back("danfe " + b(pdf) + t); };
  obj.OnValidarIntegrador = [&](const std::string& t) { log.push_back("integrador " + t); };
  obj.OnConfiguraDACTe = [&](bool pdf, const std::string& t) { log.push_back("dacte " + b(pdf) + t); };
  obj.OnConfiguraExtratoSAT = [&](const std::string& t, bool pdf) { log.push_back("sat " + t + b(pdf)); };
  obj.OnTextoAdicionalResposta = [](std::string& texto) { texto += "|adicional"; };
  obj.OnSubstituirVariaveis = [](const std::string& texto) { return texto + " trocado"; };

  ChamarTodos(obj);
  EXPECT_EQ(log, (std::vector<std::string>{"antes T", "dabpe Fbpe", "danfse Tnfse", "depois", "danfe Tnfe",
                                           "integrador chave", "dacte Fcte", "sat satT"}));
  EXPECT_EQ(obj.DoTextoAdicionalResposta(), "|adicional");
  EXPECT_EQ(obj.DoSubstituirVariaveis("[EmitNome]"), "[EmitNome] trocado");
}

// ---- a document family: its own commands, then generic names ----

// The 31 generic commands in their order, and the generic names the NF-e
// family lists after its own, as the command tables give them.
constexpr std::string_view kNomesVozu[] = {
    "ativo",         "run",          "restaurar",      "ocultar",      "encerrarmonitor",   "sendkeys",
    "appactivate",   "appexists",    "blockinput",     "savetofile",   "loadfromfile",      "filesexists",
    "copyfile",      "deletefiles",  "setcertificado", "setwebservice", "obtercertificados", "lerini",
    "ajustalinhaslog", "encodebase64", "decodebase64", "roundabnt",    "versao",            "datahora",
    "data",          "hora",         "exit",           "bye",          "sair",              "fim",
    "settimezone"};
constexpr std::string_view kGenericosNFe[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
    "settimezone"};

// Answers which object ran it, under which name.
class TMetodoEco : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override;
};

const std::vector<TVozuMetodoDef>& MetodosVozu() {
  static const std::vector<TVozuMetodoDef> tabela = [] {
    std::vector<TVozuMetodoDef> t;
    for (auto nome : kNomesVozu) t.push_back({nome, &CriarMetodo<TMetodoEco>});
    return t;
  }();
  return tabela;
}

// The generic family is itself a document-family object without hooks.
class TObjetoVozuFalso : public TVozuObjetoDFe {
 public:
  explicit TObjetoVozuFalso(TMonitorConfig* config) : TVozuObjetoDFe(config, MetodosVozu()) {}
};

constexpr TVozuMetodoDef kMetodosNFe[] = {{"statusservico", &CriarMetodo<TMetodoEco>}};

class TObjetoNFeFalso : public TVozuObjetoDFe {
 public:
  TObjetoNFeFalso() : TVozuObjetoDFe(nullptr, kMetodosNFe, kGenericosNFe) {}
};

void TMetodoEco::Execute() {
  Cmd().SetResposta((dynamic_cast<TObjetoVozuFalso*>(&Objeto()) ? "VOZU " : "NFE ") + Cmd().Metodo());
}

class TVozuObjetoDFeFamilia : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistrarObjetoGenerico([](TMonitorConfig* config) -> std::unique_ptr<TVozuObjeto> {
      return std::make_unique<TObjetoVozuFalso>(config);
    });
  }
  void TearDown() override { RegistrarObjetoGenerico({}); }

  std::string Rodar(TVozuObjeto& objeto, const std::string& linha) {
    cmd.SetComando(linha);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }

  TVozuCmd cmd;
  TObjetoNFeFalso nfe;
};

TEST_F(TVozuObjetoDFeFamilia, CadaNomeGenericoDaNFeRodaNoObjetoGenerico) {
  ASSERT_EQ(nfe.ListaDeMetodos().Count(), 1 + static_cast<int>(std::size(kGenericosNFe)));
  EXPECT_EQ(nfe.ListaDeMetodos()[0], "statusservico");
  for (std::size_t i = 0; i < std::size(kGenericosNFe); ++i) {
    const std::string nome(kGenericosNFe[i]);
    SCOPED_TRACE(nome);
    EXPECT_EQ(nfe.ListaDeMetodos()[static_cast<int>(i) + 1], nome);
    EXPECT_NE(std::find(std::begin(kNomesVozu), std::end(kNomesVozu), kGenericosNFe[i]), std::end(kNomesVozu));
    EXPECT_EQ(Rodar(nfe, "NFE." + nome), "VOZU " + nome);
  }
  // NFE.Hora answers like VOZU.Hora.
  TObjetoVozuFalso vozu(nullptr);
  EXPECT_EQ(Rodar(nfe, "NFE.Hora"), Rodar(vozu, "VOZU.Hora"));
}

TEST_F(TVozuObjetoDFeFamilia, NomesDaFamiliaEDesconhecidos) {
  EXPECT_EQ(Rodar(nfe, "NFE.STATUSSERVICO"), "NFE statusservico");
  EXPECT_EQ(Rodar(nfe, "nfe.statusservico"), "NFE statusservico");
  // A generic command the family does not list is refused by the family.
  const std::pair<const char*, const char*> recusados[] = {{"NFE.Run", "Comando inválido (run)"},
                                                           {"NFE.SendKeys(x)", "Comando inválido (sendkeys)"},
                                                           {"NFE.Versao", "Comando inválido (versao)"}};
  for (const auto& [linha, mensagem] : recusados) {
    try {
      Rodar(nfe, linha);
      ADD_FAILURE() << linha;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
  }
}

}  // namespace
}  // namespace vero::monitor
