// The component and its configuration: version texts, schema names, the
// service addresses of the built-in table and of a replacing file, the
// status hook, the calls handed to the service holder, the INI keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/vknReinfRetConsulta_R9011.h"
#include "documents/reinf/vknReinfRetConsulta_R9015.h"
#include "documents/reinf/vknReinfRetEventos.h"
#include "documents/tests/reinf/ReinfTeste.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;
using VozuDFeConversao::TVozuTipoAmbiente;

// The number packs the layout as one digit before the point and two after it, so 1.51 is 1_5_1 and
// 1.3 becomes 1_3_0. Zero and negative numbers have no text.
TEST(VozuReinf, VersionTextsBothWays) {
  TVozuReinf c;
  struct {
    double numero;
    const char* texto;
  } paraTexto[] = {{0, ""}, {-1, ""}, {1.3, "1_3_0"}, {1.51, "1_5_1"}, {2.22, "2_2_2"}, {1.32, "1_3_2"}};
  for (const auto& caso : paraTexto) EXPECT_EQ(c.VersaoParaTexto(caso.numero), caso.texto) << caso.numero;
  // Going back, absent parts count as zero ("2" gives 2.0) and parts after the third are ignored
  // ("2_2_2_9" gives 2.22). A first part that is no number gives 0 for the whole text.
  struct {
    const char* texto;
    double numero;
  } paraNumero[] = {{"", 0}, {"1_5_1", 1.51}, {"2", 2.0}, {"2_2_2_9", 2.22}, {"x_1", 0}, {"1_3", 1.3}};
  // Compared with a tolerance of a few units in the last place, because values such as 2.22 have
  // no exact binary form.
  for (const auto& caso : paraNumero) EXPECT_DOUBLE_EQ(c.TextoParaVersao(caso.texto), caso.numero) << caso.texto;
}

TEST(VozuReinf, NamesOfTheComponent) {
  TVozuReinf c;
  EXPECT_EQ(c.ObterNomeSchema("EnviarLoteEventos"), "EnvioLoteEventos");
  EXPECT_EQ(c.ObterNomeSchema("ConsultarLoteEventos"), "ConsultaLoteEventos");
  // A service without a schema name gives an empty text, not an error.
  EXPECT_EQ(c.ObterNomeSchema("ConsultaReciboEvento"), "");
  EXPECT_EQ(c.ObterNomeModeloDFe(), "Reinf");
  EXPECT_EQ(c.ObterNameSpaceURI(), "http://sped.fazenda.gov.br/RecepcaoLoteReinf");
  // Checked on a component that nobody has configured, so SHA-256 is in place from construction
  // on.
  EXPECT_EQ(c.SSL().SSLDgst(), TSSLDgst::dgstSHA256);
  EXPECT_EQ(c.Configuracoes().SecaoIni(), "Reinf");
  EXPECT_EQ(c.Configuracoes().WebServices().NomeRecursoServicos(), "VozuReinfServicos");
}

// The built-in table, as the published WSDLs and the REST hosts give it.
TEST(VozuReinf, ServiceAddressOfEachLayoutAndEnvironment) {
  // The version goes in and comes out through the same variable: the call receives the one asked
  // and leaves there the one of the address it found. The rows mix layouts, environments and
  // versions of both the SOAP and the REST services.
  struct {
    TVersaoReinf versao;
    TVozuTipoAmbiente ambiente;
    TLayOutReinf layout;
    const char* url;
    double versaoDevolvida;
  } casos[] = {
      {TVersaoReinf::v2_01_02, TVozuTipoAmbiente::taHomologacao, TLayOutReinf::LayEnvioLoteEventos,
       "https://pre-reinf.receita.economia.gov.br/recepcao/lotes", 2.22},
      {TVersaoReinf::v2_01_01, TVozuTipoAmbiente::taProducao, TLayOutReinf::LayConsultaLoteEventos,
       "https://reinf.receita.economia.gov.br/consulta", 2.21},
      {TVersaoReinf::v1_05_01, TVozuTipoAmbiente::taHomologacao, TLayOutReinf::LayConsultaLoteEventos,
       "https://preprodefdreinf.receita.fazenda.gov.br/WsREINFConsultas/ConsultasReinf.svc", 1.51},
      {TVersaoReinf::v1_05_00, TVozuTipoAmbiente::taProducao, TLayOutReinf::LayEnvioLoteEventos,
       "https://reinf.receita.fazenda.gov.br/WsREINF/RecepcaoLoteReinf.svc", 1.5},
      {TVersaoReinf::v1_03_02, TVozuTipoAmbiente::taProducao, TLayOutReinf::LayConsultaLoteEventos,
       "https://reinf.receita.fazenda.gov.br/WsREINF/ConsultasReinf.svc", 1.32},
      {TVersaoReinf::v1_03_00, TVozuTipoAmbiente::taHomologacao, TLayOutReinf::LayEnvioLoteEventos,
       "https://preprodefdreinf.receita.fazenda.gov.br/RecepcaoLoteReinf.svc", 1.3},
  };
  for (const auto& caso : casos) {
    TVozuReinf c;
    // The path leads nowhere on purpose, so the addresses must come from the built-in table and
    // not from a file found on the machine.
    c.Configuracoes().Arquivos().SetIniServicos("/nao/existe/VozuReinfServicos.ini");
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    c.Configuracoes().WebServices().SetAmbiente(caso.ambiente);
    double versao = VersaoReinfToDbl(caso.versao);
    std::string url;
    // Both the version and the address are output parameters, so a fresh pair is set up for each
    // row before the call.
    c.LerServicoReinf(caso.layout, versao, url);
    EXPECT_EQ(url, caso.url) << VersaoReinfToStr(caso.versao);
    EXPECT_DOUBLE_EQ(versao, caso.versaoDevolvida);
  }
}

TEST(VozuReinf, AFileReplacesTheBuiltInTable) {
  vero::testsupport::TToolSandbox pasta("reinf-servicos");
  // The file lists one service under version 2.10 alone, while the test asks for 2.22. The address
  // must still be found, so a key with a lower version answers for a later one.
  const std::string arquivo =
      pasta.Write("servicos.ini", "[Reinf_H]\nEnviarLoteEventos_2.10=https://127.0.0.1:4430/recepcao/lotes\n");
  TVozuReinf c;
  // The environment is not set in this test, so the lookup in the [Reinf_H] section relies on
  // homologation being the default of a new component.
  c.Configuracoes().Arquivos().SetIniServicos(arquivo);
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_02);
  double versao = 2.22;
  std::string url;
  c.LerServicoReinf(TLayOutReinf::LayEnvioLoteEventos, versao, url);
  EXPECT_EQ(url, "https://127.0.0.1:4430/recepcao/lotes");
  // A section without the service's keys gives no address.
  versao = 2.22;
  c.LerServicoReinf(TLayOutReinf::LayConsultaLoteEventos, versao, url);
  // The variable still held the address of the first call, so the empty text shows that a failed
  // lookup clears it. The built-in table is not consulted for what the file leaves out, and the
  // version stays as it was passed.
  EXPECT_EQ(url, "");
  EXPECT_DOUBLE_EQ(versao, 2.22);
}

TEST(VozuReinf, StatusIsReportedOnlyWhenItChanges) {
  TVozuReinf c;
  int avisos = 0;
  // The hook receives the component itself as the sender, which lets one handler serve several
  // components.
  c.OnStatusChange = [&](vero::rtl::TComponent* quem) {
    EXPECT_EQ(quem, &c);
    ++avisos;
  };
  // A new component is already idle, so setting that status again is no change and stays silent.
  c.SetStatus(TStatusReinf::stIdle);
  EXPECT_EQ(avisos, 0);
  c.SetStatus(TStatusReinf::stEnvLoteEventos);
  c.SetStatus(TStatusReinf::stEnvLoteEventos);
  // Two equal calls in a row give one notice: the second finds the status already set.
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(c.Status(), TStatusReinf::stEnvLoteEventos);
}

// Records what the component asks; a failed call raises as the holder does.
class TServicosDeTeste : public IReinfServicos {
 public:
  // The diary is held by reference and belongs to the test, because the component takes ownership
  // of this object. That way the test can read the entries directly.
  explicit TServicosDeTeste(std::vector<std::string>& ADiario) : fDiario(ADiario) {}
  // When set, Enviar raises after it has written its entry, so a failed call still shows up in the
  // diary.
  bool falhar = false;
  void LimparEnvioLote() override { fDiario.push_back("Limpar"); }
  bool Enviar() override {
    fDiario.push_back("Enviar");
    if (falhar) throw EVozuDFeException("WebService: envio\r\n- Inativo ou Inoperante tente novamente.");
    return true;
  }
  bool Consultar(const std::string& AProtocolo) override {
    fDiario.push_back("Consultar " + AProtocolo);
    return true;
  }
  bool ConsultaReciboEvento(const TConsultaReciboReinf& p) override {
    // The arguments go into the entry itself, so one comparison of the diary covers both the order
    // of the calls and what was passed.
    fDiario.push_back("Recibo " + p.PerApur + " " + TipoEventoReinfToStr(p.TipoEvento) + " " + p.CnpjPrestador);
    return true;
  }
  retEventos::TRetEnvioLote& RetEnvioLote() override { return fRetEnvio; }
  retEventos::TRetEnvioLote& RetConsultaLote() override { return fRetConsulta; }
  r9011::TEvtTotalContrib& EvtTotalContribConsulta() override { return fR9011.EvtTotalContrib; }
  r9015::TRetConsulta_R9015& RetConsulta_R9015() override { return fR9015; }
  // Gives the same object as EvtTotalContribConsulta. The tests here read neither result, so the
  // interface is satisfied with one store for both.
  r9011::TEvtTotalContrib& EvtTotalContribRecibo() override { return fR9011.EvtTotalContrib; }

 private:
  std::vector<std::string>& fDiario;
  retEventos::TRetEnvioLote fRetEnvio, fRetConsulta;
  r9011::TRetConsulta_R9011 fR9011;
  r9015::TRetConsulta_R9015 fR9015;
};

TEST(VozuReinf, CallsGoToTheHandedHolder) {
  TVozuReinf c;
  // Before a holder is handed over, a call must end in this message and not in a null pointer.
  EXPECT_EQ(teste::Erro([&] { c.Enviar(); }), "Serviços do Reinf não associados.");
  std::vector<std::string> diario;
  auto servicos = std::make_unique<TServicosDeTeste>(diario);
  // The plain pointer is taken before the move because the unique_ptr is empty afterwards. It
  // stays valid as long as the component keeps this holder.
  TServicosDeTeste* ws = servicos.get();
  c.SetWebServices(std::move(servicos));
  EXPECT_TRUE(c.Enviar());
  EXPECT_TRUE(c.Consultar("1.2.3"));
  TConsultaReciboReinf p;
  p.PerApur = "2024-01";
  p.TipoEvento = TTipoEventoReinf::teR2010;
  p.CnpjPrestador = "11222333000181";
  EXPECT_TRUE(c.ConsultaReciboEvento(p));
  ws->falhar = true;
  // The holder's exception reaches the caller with its text unchanged; the component neither
  // swallows nor rewraps it.
  EXPECT_EQ(teste::Erro([&] { c.Enviar(); }), "WebService: envio\r\n- Inativo ou Inoperante tente novamente.");
  // "Limpar" comes before "Enviar" both times, also on the send that fails, so results of an
  // earlier send are cleared first. The two queries in between clear nothing.
  EXPECT_EQ(diario, (std::vector<std::string>{"Limpar", "Enviar", "Consultar 1.2.3",
                                              "Recibo 2024-01 R-2010 11222333000181", "Limpar", "Enviar"}));
}

TEST(VozuReinf, SettingsGoToTheReinfSection) {
  vero::testsupport::TToolSandbox pasta("reinf-conf");
  const std::string arquivo = pasta.Path("conf.ini");
  {
    // The inner block ends the life of the first component, so what the second one shows later can
    // come only from the file.
    TVozuReinf c;
    auto& conf = c.Configuracoes();
    conf.Geral().SetVersaoDF(TVersaoReinf::v2_01_01);
    conf.Geral().SetIdTransmissor("11222333000181");
    conf.Geral().SetIdContribuinte("06157250000116");
    conf.Geral().SetTipoContribuinte(TContribuinte::tcPessoaFisica);
    conf.Arquivos().SetEmissaoPathReinf(true);
    conf.Arquivos().SetPathReinf("/tmp/reinf");
    // The settings are written to memory first, and the checks below read them back from there.
    // UpdateFile then puts them on disk for the second component.
    vero::rtl::TMemIniFile ini(arquivo);
    conf.Geral().GravarIni(ini);
    conf.Arquivos().GravarIni(ini);
    // The version and the kind of contributor are stored as numbers, 5 for v2_01_01 and 2 for
    // tcPessoaFisica. Files already saved depend on these numbers, so changing them would give old
    // settings another meaning.
    EXPECT_EQ(ini.ReadString("Reinf", "VersaoDF", ""), "5");
    EXPECT_EQ(ini.ReadString("Reinf", "TipoContribuinte", ""), "2");
    EXPECT_EQ(ini.ReadString("Reinf", "IdTransmissor", ""), "11222333000181");
    EXPECT_EQ(ini.ReadString("Reinf", "IdContribuinte", ""), "06157250000116");
    EXPECT_EQ(ini.ReadString("Reinf", "PathReinf", ""), "/tmp/reinf");
    EXPECT_TRUE(ini.ReadBool("Reinf", "EmissaoPathReinf", false));
    ini.UpdateFile();
  }
  TVozuReinf c;
  auto& conf = c.Configuracoes();
  // The defaults differ from the saved values. Without this check, a LerIni that read nothing
  // could pass unnoticed.
  EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoReinf::v1_03_00);
  EXPECT_EQ(conf.Geral().TipoContribuinte(), TContribuinte::tcPessoaJuridica);
  vero::rtl::TMemIniFile ini(arquivo);
  // Geral and Arquivos each read their own keys, although both share the Reinf section, so both
  // calls are needed.
  conf.Geral().LerIni(ini);
  conf.Arquivos().LerIni(ini);
  EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoReinf::v2_01_01);
  EXPECT_EQ(conf.Geral().TipoContribuinte(), TContribuinte::tcPessoaFisica);
  EXPECT_EQ(conf.Geral().IdTransmissor(), "11222333000181");
  EXPECT_EQ(conf.Geral().IdContribuinte(), "06157250000116");
  EXPECT_TRUE(conf.Arquivos().EmissaoPathReinf());
  EXPECT_EQ(conf.Arquivos().PathReinf(), "/tmp/reinf");
}

TEST(VozuReinf, FolderOfEventFiles) {
  vero::testsupport::TToolSandbox pasta("reinf-pasta");
  TVozuReinf c;
  auto& arquivos = c.Configuracoes().Arquivos();
  arquivos.SetPathReinf(pasta.Path("eventos"));
  arquivos.SetSepararPorCNPJ(true);
  // The date and the CNPJ are passed in, and the CNPJ becomes a folder below the base because
  // SetSepararPorCNPJ is on.
  const std::string caminho = arquivos.GetPathReinf(vero::rtl::EncodeDate(2024, 3, 5), "06157250000116");
  // rfind with position 0 tests for a prefix. Whatever further folders follow the CNPJ are left
  // open here.
  EXPECT_EQ(caminho.rfind(pasta.Path("eventos/06157250000116"), 0), 0u) << caminho;
  // Asking for the path also creates the folder, so a caller can write into it straight away.
  EXPECT_TRUE(std::filesystem::is_directory(caminho));
}

}  // namespace
