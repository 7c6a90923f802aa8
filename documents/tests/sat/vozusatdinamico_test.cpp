/*
 * Exercises the driver that calls a SAT library loaded at run time, using fake shared objects that
 * record the last call they received. Some tests go through the component and others straight to
 * the driver, then compare the recorded call, with its arguments joined by bars, to the expected
 * text. The load tests use fakes that lack one function, or names that cannot be loaded, and check
 * the error text and the state left behind. Where unloading matters, a private copy of the fake is
 * loaded so that the process can be asked whether its image is still present.
 */
#include "documents/sat/VozuSATDinamico.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SATFalsoTeste.h"
#include "documents/sat/VozuSATErro.h"

namespace vero::documents::sat {
namespace {

namespace fs = std::filesystem;
using teste::ComponenteSAT;
using teste::Mensagem;

// A private copy of a fake, so that its image is loaded only by the
// component and its release can be seen.
class CopiaDaBiblioteca {
 public:
  // The process id keeps test processes running side by side out of each other's folder, and
  // overwriting lets a copy left by an earlier run be replaced.
  CopiaDaBiblioteca(const char* AOrigem, const std::string& ANome) {
    fPasta = fs::temp_directory_path() / ("satfalso-" + std::to_string(::getpid()) + "-" + ANome);
    fs::create_directories(fPasta);
    fs::copy_file(AOrigem, fPasta / ANome, fs::copy_options::overwrite_existing);
  }
  // In the tests the copy is declared before the component, so it is destroyed after it and the
  // file outlives the component's use of it.
  ~CopiaDaBiblioteca() { fs::remove_all(fPasta); }
  // The closing slash marks the name as a folder, to which SetNomeDLL then adds SAT.DLL.
  std::string Pasta() const { return fPasta.string() + "/"; }
  bool Carregada(const std::string& ANome) const {
    // RTLD_NOLOAD gives a handle only when the image is already in the process. That handle counts
    // as one more reference, so it must be closed again or the probe itself would keep the library
    // loaded.
    void* h = ::dlopen((fPasta / ANome).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h != nullptr;
  }

 private:
  fs::path fPasta;
};

using Driver = ComponenteSAT;

TEST_F(Driver, ModelosDiferemSoNoTexto) {
  EXPECT_EQ(sat.SATClass().GetModeloStr(), "Emulador_SAT_Dinamico_cdecl");
  sat.SetModelo(TVozuSATModelo::satDinamico_stdcall);
  EXPECT_EQ(sat.SATClass().GetModeloStr(), "Emulador_SAT_Dinamico");
  sat.Inicializar();
  const std::string resposta = sat.ConsultarSAT();
  EXPECT_EQ(resposta, std::to_string(sat.numeroSessao()) + "|08000|SAT em operação||");
}

// Each operation hands the library its session, the activation code and its
// arguments in the order of the library's signature.
TEST_F(Driver, ArgumentosNaOrdemDaBiblioteca) {
  sat.Inicializar();
  int32_t sessao = 0;
  // Numbering the sessions 1, 2, 3 lets the expected calls below be written as fixed text; the
  // rows therefore depend on their order.
  sat.OnGetNumeroSessao = [&sessao](int32_t& n) { n = ++sessao; };
  struct Caso {
    std::function<void()> chamada;
    std::string esperado;
  };
  // The CNPJ arrives as digits only, and ConsultarSAT carries no activation code. In
  // TrocarCodigoDeAtivacao an empty current code is replaced by the configured 12345678, while a
  // given one such as emergencia is passed on; the new code is sent twice, as value and
  // confirmation.
  const Caso casos[] = {
      {[&] { sat.AssociarAssinatura("11.222.333/0001-81", "ASSIN"); },
       "AssociarAssinatura|1|12345678|11222333000181|ASSIN"},
      {[&] { sat.AtivarSAT(1, "11.222.333/0001-81", 35); }, "AtivarSAT|2|1|12345678|11222333000181|35"},
      {[&] { sat.ComunicarCertificadoICPBRASIL(""); }, "ComunicarCertificadoICPBRASIL|3|12345678|"},
      {[&] { sat.ConsultarNumeroSessao(42); }, "ConsultarNumeroSessao|4|12345678|42"},
      {[&] { sat.ConsultarSAT(); }, "ConsultarSAT|5"},
      {[&] { sat.DesbloquearSAT(); }, "DesbloquearSAT|6|12345678"},
      {[&] { sat.TrocarCodigoDeAtivacao("", 1, "87654321"); }, "TrocarCodigoDeAtivacao|7|12345678|1|87654321|87654321"},
      {[&] { sat.TrocarCodigoDeAtivacao("emergencia", 2, "abc"); }, "TrocarCodigoDeAtivacao|8|emergencia|2|abc|abc"},
  };
  for (const auto& c : casos) {
    c.chamada();
    EXPECT_EQ(falso.UltimaChamada(), c.esperado);
  }
  EXPECT_EQ(falso.Chave(), "abc");
}

TEST_F(Driver, SemEventoOCodigoEhTextoVazioNuncaNulo) {
  // Without the handler there is no code to send, yet the call still carries an empty last
  // argument, seen as the closing bar in the recorded text.
  sat.OnGetcodigoDeAtivacao = nullptr;
  sat.Inicializar();
  sat.ConsultarStatusOperacional();
  EXPECT_EQ(falso.UltimaChamada(), "ConsultarStatusOperacional|" + std::to_string(sat.numeroSessao()) + "|");
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 10001);
}

TEST_F(Driver, OperacoesDeVendaDoDriverPassamOsDadosIntactos) {
  sat.Inicializar();
  // These calls go to the driver itself, so nothing the component might do to the sale data comes
  // into play.
  auto& d = sat.SATClass();
  // The blanks around á and the accented letter would reveal any trimming or re-encoding on the
  // way to the library.
  const std::string xml =
      "<CFe><infCFe versaoDadosEnt=\"0.07\"><ide/><emit><CNPJ>08723218000186</CNPJ></emit><total/><pgto/>"
      "<infAdic><infCpl> á </infCpl></infAdic></infCFe></CFe>";
  EXPECT_NE(d.EnviarDadosVenda(xml).find("|06000|0000|"), std::string::npos);
  EXPECT_EQ(falso.UltimaChamada(), "EnviarDadosVenda|" + std::to_string(sat.numeroSessao()) + "|12345678|" + xml);
  d.CancelarUltimaVenda("CFe123", "<CFeCanc/>");
  EXPECT_EQ(falso.UltimaChamada(),
            "CancelarUltimaVenda|" + std::to_string(sat.numeroSessao()) + "|12345678|CFe123|<CFeCanc/>");
  d.TesteFimAFim("  x  ");
  EXPECT_EQ(falso.UltimaChamada(), "TesteFimAFim|" + std::to_string(sat.numeroSessao()) + "|12345678|  x  ");
  d.ConfigurarInterfaceDeRede("<config/>");
  EXPECT_EQ(falso.UltimaChamada(),
            "ConfigurarInterfaceDeRede|" + std::to_string(sat.numeroSessao()) + "|12345678|<config/>");
}

// A driver used before its library is loaded refuses instead of calling
// through an empty entry.
TEST_F(Driver, OperacaoSemBibliotecaCarregada) {
  EXPECT_EQ(Mensagem([&] { sat.SATClass().ConsultarSAT(); }),
            std::string("Erro ao carregar a função: ConsultarSAT na Biblioteca: ") + SATFALSO_SO);
  sat.Inicializar();
  // Unloading must empty the function entries too, otherwise the next call would jump into an
  // image that is gone.
  sat.DesInicializar();
  EXPECT_EQ(Mensagem([&] { sat.SATClass().ExtrairLogs(); }),
            std::string("Erro ao carregar a função: ExtrairLogs na Biblioteca: ") + SATFALSO_SO);
}

// BloquearSAT is required at load time, so its absence stops Inicializar. The component stays
// uninitialised and later operations are refused before they reach the driver.
TEST(DriverCarga, SemBloquearSATNaoInicializa) {
  TVozuSAT sat;
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL(SATFALSO_SEMBLOQUEAR_SO);
  EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }),
            std::string("Erro ao carregar a função: BloquearSAT na Biblioteca: ") + SATFALSO_SEMBLOQUEAR_SO);
  EXPECT_FALSE(sat.Inicializado());
  EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }), "VozuSAT não foi inicializado corretamente");
}

// ConsultarUltimaSessaoFiscal is optional: a library without it still loads and serves the other
// operations, and the error appears only when this one is called.
TEST(DriverCarga, SemUltimaSessaoFiscalSoEssaOperacaoFalha) {
  teste::SATFalso falso(SATFALSO_SEMULTIMASESSAO_SO);
  ASSERT_TRUE(falso.Pronto());
  TVozuSAT sat;
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL(SATFALSO_SEMULTIMASESSAO_SO);
  sat.OnGetcodigoDeAtivacao = [](std::string& c) { c = "12345678"; };
  sat.Inicializar();
  EXPECT_TRUE(sat.Inicializado());
  sat.BloquearSAT();
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 16000);
  EXPECT_EQ(Mensagem([&] { sat.ConsultarUltimaSessaoFiscal(); }),
            std::string("Erro ao carregar a função: ConsultarUltimaSessaoFiscal na Biblioteca: ") +
                SATFALSO_SEMULTIMASESSAO_SO);
  // The failed call must not leave the component marked as waiting for an answer.
  EXPECT_FALSE(sat.AguardandoResposta());
}

// A name with a folder is checked as a file first, so the message speaks of a missing file and not
// of a missing function.
TEST(DriverCarga, ArquivoComPastaInexistente) {
  TVozuSAT sat;
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL("/nao/existe/libsat.so");
  EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }), "Arquivo não encontrado: /nao/existe/libsat.so");
}

// A bare name cannot be checked that way, as the system loader has its own search path. The
// failure then shows up at the first function looked for, AssociarAssinatura.
TEST(DriverCarga, BibliotecaSemPastaQueNaoCarrega) {
  TVozuSAT sat;
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL("libsatquenaoexiste.so");
  EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }),
            "Erro ao carregar a função: AssociarAssinatura na Biblioteca: libsatquenaoexiste.so");
}

// A folder alone gets "SAT.DLL", which finds the shared object beside it;
// unloading releases the image, and so does a load that failed.
TEST(DriverCarga, SatDllEncontraLibsatEDescarrega) {
  for (const char* nome : {"libsat.so", "sat.so"}) {
    CopiaDaBiblioteca copia(SATFALSO_SO, nome);
    TVozuSAT sat;
    sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
    sat.SetNomeDLL(copia.Pasta());
    EXPECT_EQ(sat.NomeDLL(), copia.Pasta() + "SAT.DLL");
    sat.Inicializar();
    EXPECT_TRUE(copia.Carregada(nome)) << nome;
    sat.DesInicializar();
    EXPECT_FALSE(copia.Carregada(nome)) << nome;
    // The second round shows that unloading leaves the component able to load the same library
    // again.
    sat.Inicializar();
    EXPECT_TRUE(copia.Carregada(nome)) << nome;
    sat.DesInicializar();
    EXPECT_FALSE(copia.Carregada(nome)) << nome;
  }
}

TEST(DriverCarga, CargaQueFalhouLiberaABiblioteca) {
  CopiaDaBiblioteca copia(SATFALSO_SEMBLOQUEAR_SO, "libsat.so");
  TVozuSAT sat;
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL(copia.Pasta());
  EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }),
            "Erro ao carregar a função: BloquearSAT na Biblioteca: " + copia.Pasta() + "SAT.DLL");
  // The image had already been opened when the missing function was noticed, so the failed load
  // has to close it itself.
  EXPECT_FALSE(copia.Carregada("libsat.so"));
}

TEST(DriverCarga, NomeTrocadoDepoisDaCargaAindaLibera) {
  CopiaDaBiblioteca copia(SATFALSO_SO, "libsat.so");
  TVozuSAT sat;
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL(copia.Pasta());
  sat.Inicializar();
  // Also when the name changed since the load.
  sat.DesInicializar();
  sat.Inicializar();
  // Unloading has to work from what was loaded; going by the current name would miss the image and
  // leave it in the process.
  sat.SetNomeDLL("/outra/pasta/");
  sat.DesInicializar();
  EXPECT_FALSE(copia.Carregada("libsat.so"));
}

// A new component starts with no model, so its driver is the base one, where each operation tried
// here raises an error naming the procedure.
TEST(DriverBase, SatNenhumNaoImplementaNada) {
  TVozuSAT sat;
  EXPECT_EQ(sat.SATClass().GetModeloStr(), "Não Definido");
  EXPECT_EQ(Mensagem([&] { sat.Inicializar(); }), "Modelo de SAT não definido");
  const std::string msg = Mensagem([&] { sat.SATClass().BloquearSAT(); });
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test; the text after the prefix is not compared.
  EXPECT_EQ(msg.rfind("Procedure: BloquearSAT \r\n não implementada para o SAT: Não Definido\r\n\r\n"
                      "Ajude no desenvolvimento do VozuSAT. \r\nAcesse nosso Forum em: ",
                      0),
            0u)
      << msg;
  EXPECT_EQ(Mensagem([&] { sat.SATClass().Inicializar(); }).rfind("Procedure: LoadDLLFunctions \r\n", 0), 0u);
}

}  // namespace
}  // namespace vero::documents::sat
