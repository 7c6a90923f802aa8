#include "monitor/command/VozuObjeto.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/base/VozuException.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/command/VozuCmd.h"

namespace vero::monitor {
namespace {

using vero::foundation::EVozuException;

// Command classes alive and freed, across every fake below.
int gVivos = 0;
int gLiberados = 0;

class TMetodoContado : public TVozuMetodo {
 public:
  TMetodoContado(TVozuCmd& cmd, TVozuObjeto& objeto) : TVozuMetodo(cmd, objeto) { ++gVivos; }
  ~TMetodoContado() override {
    --gVivos;
    ++gLiberados;
  }
};

// ---- a scale family: own commands only ----

struct FakeBalanca {
  std::string peso = "1,250";
};

class TVozuObjetoBAL;

class TMetodoLePeso : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
  void Execute() override;
};

constexpr TVozuMetodoDef kMetodosBAL[] = {
    {"lepeso", &CriarMetodo<TMetodoLePeso>},
};

class TVozuObjetoBAL : public TVozuObjeto {
 public:
  TVozuObjetoBAL(TMonitorConfig* config, FakeBalanca& balanca)
      : TVozuObjeto(config, kMetodosBAL), Balanca(balanca) {}
  FakeBalanca& Balanca;
};

void TMetodoLePeso::Execute() { Cmd().SetResposta(ObjetoComo<TVozuObjetoBAL>().Balanca.peso); }

// ---- a document family with delegated generic names ----

struct FakeNFe {
  int statusServico = 0;
};

class TMetodoStatusServico : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
  void Execute() override;
};

class TMetodoParametros : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
  void Execute() override {
    Cmd().SetResposta("[" + Cmd().Params(0) + "][" + Cmd().Params(1) + "][" + Cmd().Params(7) + "]");
  }
};

class TMetodoFalhar : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
  void Execute() override { throw EVozuException("Falha do componente"); }
};

class TMetodoSemExecute : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
};

constexpr TVozuMetodoDef kMetodosNFE[] = {
    {"statusservico", &CriarMetodo<TMetodoStatusServico>},
    {"parametros", &CriarMetodo<TMetodoParametros>},
    {"falhar", &CriarMetodo<TMetodoFalhar>},
    {"semexecute", &CriarMetodo<TMetodoSemExecute>},
    {"reservado", nullptr},
};
constexpr std::string_view kGenericosNFE[] = {"hora", "falhargenerico", "naogenerico"};

class TVozuObjetoNFe : public TVozuObjeto {
 public:
  TVozuObjetoNFe(TMonitorConfig* config, FakeNFe& nfe) : TVozuObjeto(config, kMetodosNFE, kGenericosNFE), NFe(nfe) {}
  FakeNFe& NFe;
};

void TMetodoStatusServico::Execute() {
  ++ObjetoComo<TVozuObjetoNFe>().NFe.statusServico;
  Cmd().SetResposta("Servico em Operacao");
}

// ---- a stand-in for the generic family ----

class TMetodoHoraGenerica : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
  void Execute() override { Cmd().SetResposta("hora generica " + Cmd().Params(0)); }
};

class TMetodoFalharGenerico : public TMetodoContado {
 public:
  using TMetodoContado::TMetodoContado;
  void Execute() override { throw EVozuException("Falha generica"); }
};

constexpr TVozuMetodoDef kMetodosGenericos[] = {
    {"hora", &CriarMetodo<TMetodoHoraGenerica>},
    {"falhargenerico", &CriarMetodo<TMetodoFalharGenerico>},
    {"run", nullptr},
};

struct RegistroGenerico {
  int criados = 0;
  int vivos = 0;
  bool semConfig = true;
  TVozuCmd* cmdRecebido = nullptr;
};

class FakeObjetoVozu : public TVozuObjeto {
 public:
  FakeObjetoVozu(TMonitorConfig* config, RegistroGenerico& registro)
      : TVozuObjeto(config, kMetodosGenericos), fpRegistro(registro) {
    ++registro.criados;
    ++registro.vivos;
    registro.semConfig = registro.semConfig && config == nullptr;
  }
  ~FakeObjetoVozu() override { --fpRegistro.vivos; }
  void Executar(TVozuCmd& cmd) override {
    fpRegistro.cmdRecebido = &cmd;
    TVozuObjeto::Executar(cmd);
  }

 private:
  RegistroGenerico& fpRegistro;
};

// Stands in for the configuration store; never looked into here.
TMonitorConfig* ConfigQualquer() {
  static int marcador = 0;
  return reinterpret_cast<TMonitorConfig*>(&marcador);
}

class TVozuObjetoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gVivos = 0;
    gLiberados = 0;
    RegistrarObjetoGenerico({});
  }
  void TearDown() override {
    RegistrarObjetoGenerico({});
    EXPECT_EQ(gVivos, 0) << "command class not freed";
  }

  void RegistrarFake() {
    RegistrarObjetoGenerico([this](TMonitorConfig* config) -> std::unique_ptr<TVozuObjeto> {
      return std::make_unique<FakeObjetoVozu>(config, registro);
    });
  }

  // Parses the line and runs it on the object; the answer.
  std::string Rodar(TVozuObjeto& objeto, const std::string& linha) {
    cmd.SetComando(linha);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }

  std::string Mensagem(TVozuObjeto& objeto, const std::string& linha) {
    try {
      Rodar(objeto, linha);
    } catch (const vero::rtl::Exception& e) {
      return e.Message();
    }
    ADD_FAILURE() << "no exception for " << linha;
    return {};
  }

  TVozuCmd cmd;
  FakeBalanca balanca;
  FakeNFe nfe;
  RegistroGenerico registro;
  TVozuObjetoBAL bal{ConfigQualquer(), balanca};
  TVozuObjetoNFe objNFe{ConfigQualquer(), nfe};
};

TEST_F(TVozuObjetoTest, ListaDeMetodosTemOsProprioseDepoisOsGenericos) {
  const char* esperados[] = {"statusservico", "parametros", "falhar",         "semexecute",
                             "reservado",     "hora",       "falhargenerico", "naogenerico"};
  ASSERT_EQ(objNFe.ListaDeMetodos().Count(), static_cast<int>(std::size(esperados)));
  for (int i = 0; i < objNFe.ListaDeMetodos().Count(); ++i) EXPECT_EQ(objNFe.ListaDeMetodos()[i], esperados[i]);
  EXPECT_EQ(objNFe.Config(), ConfigQualquer());
  EXPECT_EQ(objNFe.Cmd(), nullptr);
}

TEST_F(TVozuObjetoTest, RodaAClasseDoMetodoEALibera) {
  EXPECT_EQ(Rodar(bal, "BAL.LePeso"), "1,250");
  EXPECT_EQ(bal.Cmd(), &cmd);
  EXPECT_EQ(gLiberados, 1);
}

TEST_F(TVozuObjetoTest, MaiusculasEMinusculasRodamOMesmoComando) {
  EXPECT_EQ(Rodar(objNFe, "NFE.STATUSSERVICO"), "Servico em Operacao");
  EXPECT_EQ(Rodar(objNFe, "nfe.statusservico"), "Servico em Operacao");
  EXPECT_EQ(nfe.statusServico, 2);
}

TEST_F(TVozuObjetoTest, ParametrosPorPosicao) {
  EXPECT_EQ(Rodar(objNFe, "NFE.Parametros(a, \"b,c\")"), "[a][b,c][]");
  EXPECT_EQ(Rodar(objNFe, "NFE.Parametros"), "[][][]");
}

TEST_F(TVozuObjetoTest, MetodoDesconhecidoERecusado) {
  RegistrarFake();
  struct {
    TVozuObjeto* objeto;
    const char* linha;
    const char* mensagem;
  } casos[] = {
      // The scale lists no generic names.
      {&bal, "BAL.Hora", "Comando inválido (hora)"},
      {&objNFe, "NFE.Run", "Comando inválido (run)"},
      {&objNFe, "NFE.LePeso(1)", "Comando inválido (lepeso)"},
  };
  for (const auto& c : casos) EXPECT_EQ(Mensagem(*c.objeto, c.linha), c.mensagem) << c.linha;
  EXPECT_EQ(registro.criados, 0);
  EXPECT_EQ(gLiberados, 0);
}

TEST_F(TVozuObjetoTest, ExcecaoDaClassePassaEAClasseELiberada) {
  cmd.SetComando("NFE.Falhar");
  try {
    objNFe.Executar(cmd);
    FAIL() << "no exception";
  } catch (const EVozuException& e) {
    EXPECT_EQ(e.Message(), "Falha do componente");
  }
  EXPECT_EQ(gLiberados, 1);
  EXPECT_EQ(objNFe.Cmd(), &cmd);
}

TEST_F(TVozuObjetoTest, ClasseSemExecuteDizSeuNome) {
  EXPECT_EQ(Mensagem(objNFe, "NFE.SemExecute"), "TMetodoSemExecute.Execute, não implementado");
  EXPECT_EQ(gLiberados, 1);
}

TEST_F(TVozuObjetoTest, NomeSemClasseNaoFazNada) {
  RegistrarFake();
  EXPECT_EQ(Rodar(objNFe, "NFE.Reservado(1)"), "");
  EXPECT_EQ(registro.criados, 0);
}

TEST_F(TVozuObjetoTest, NomeGenericoRodaNumObjetoGenericoTemporario) {
  RegistrarFake();
  EXPECT_EQ(Rodar(objNFe, "NFE.Hora(x)"), "hora generica x");
  EXPECT_EQ(registro.criados, 1);
  EXPECT_EQ(registro.vivos, 0);
  EXPECT_TRUE(registro.semConfig);
  EXPECT_EQ(registro.cmdRecebido, &cmd);
  EXPECT_EQ(gLiberados, 1);

  Rodar(objNFe, "nfe.HORA");
  EXPECT_EQ(registro.criados, 2);
  EXPECT_EQ(registro.vivos, 0);
}

TEST_F(TVozuObjetoTest, ExcecaoDoObjetoGenericoPassaEEleELiberado) {
  RegistrarFake();
  EXPECT_EQ(Mensagem(objNFe, "NFE.FalharGenerico"), "Falha generica");
  EXPECT_EQ(registro.vivos, 0);
  EXPECT_EQ(gLiberados, 1);
}

TEST_F(TVozuObjetoTest, NomeGenericoQueOObjetoGenericoNaoConheceERecusadoPorEle) {
  RegistrarFake();
  EXPECT_EQ(Mensagem(objNFe, "NFE.NaoGenerico"), "Comando inválido (naogenerico)");
  EXPECT_EQ(registro.criados, 1);
  EXPECT_EQ(registro.vivos, 0);
}

TEST_F(TVozuObjetoTest, SemObjetoGenericoRegistradoONomeGenericoERecusado) {
  EXPECT_EQ(Mensagem(objNFe, "NFE.Hora"), "Comando inválido (hora)");
}

TEST_F(TVozuObjetoTest, ObjetoBaseNaoRodaNada) {
  TVozuObjeto base(nullptr);
  EXPECT_EQ(base.ListaDeMetodos().Count(), 0);
  EXPECT_EQ(Mensagem(base, "VOZU.Hora"), "Comando inválido (hora)");
  EXPECT_EQ(base.Cmd(), &cmd);
}

}  // namespace
}  // namespace vero::monitor
