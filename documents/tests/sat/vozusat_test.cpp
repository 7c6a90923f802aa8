#include "documents/sat/VozuSAT.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SATFalsoTeste.h"
#include "documents/sat/VozuSATErro.h"

namespace vero::documents::sat {
namespace {

namespace fs = std::filesystem;
using teste::ComponenteSAT;
using teste::Mensagem;
using teste::mAtraso;
using teste::mErro;
using teste::mOutraSessao;
using teste::mVazio;

using Componente = ComponenteSAT;

TEST_F(Componente, ComandoDevolveARespostaDaPropriaSessaoELoga) {
  sat.Inicializar();
  EXPECT_TRUE(Logou("VozuSAT.Inicializado"));
  const std::string r = sat.DesbloquearSAT();
  const std::string n = std::to_string(sat.numeroSessao());
  EXPECT_EQ(r, n + "|17000|Equipamento SAT será desbloqueado||");
  EXPECT_EQ(sat.RespostaComando(), r);
  EXPECT_EQ(sat.Resposta().numeroSessao, sat.numeroSessao());
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 17000);
  EXPECT_TRUE(Logou("NumeroSessao: " + n + " - Comando: DesbloquearSAT"));
  EXPECT_TRUE(Logou("NumeroSessao: " + n + " - Resposta:" + r));
  EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(Componente, TextosDosComandosComCNPJReduzido) {
  sat.Inicializar();
  sat.AtivarSAT(1, "11.222.333/0001-81", 35);
  EXPECT_TRUE(Logou("NumeroSessao: " + std::to_string(sat.numeroSessao()) +
                    " - Comando: AtivarSAT( 1, 11222333000181, 35 )"));
  sat.TrocarCodigoDeAtivacao("", 1, "segredo");
  EXPECT_TRUE(Logou("NumeroSessao: " + std::to_string(sat.numeroSessao()) +
                    " - Comando: TrocarCodigoDeAtivacao( 1 )"));
  for (const auto& l : log) EXPECT_EQ(l.find("segredo"), std::string::npos) << l;
}

TEST_F(Componente, SessaoSorteadaEOEventoQueASubstitui) {
  sat.Inicializar();
  for (int i = 0; i < 50; ++i) {
    sat.ConsultarSAT();
    EXPECT_GE(sat.numeroSessao(), 0);
    EXPECT_LE(sat.numeroSessao(), 999998);
  }
  sat.OnGetNumeroSessao = [](int32_t& n) { n = 0; };
  EXPECT_EQ(sat.ConsultarSAT(), "0|08000|SAT em operação||");
}

TEST_F(Componente, ForaDoInicializadoEOcupado) {
  EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }), "VozuSAT não foi inicializado corretamente");
  sat.Inicializar();
  sat.OnGetNumeroSessao = [](int32_t& n) { n = 4321; };
  std::string interno;
  sat.OnConsultarSAT = [&](std::string&) { interno = Mensagem([&] { sat.BloquearSAT(); }); };
  sat.ConsultarSAT();
  EXPECT_EQ(interno, "SAT ocupado!\r\nAguardando resposta da sessão 4321");
  EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(Componente, AguardandoRespostaAvisaInicioEFim) {
  sat.Inicializar();
  std::vector<bool> mudancas;
  sat.OnAguardandoRespostaChange = [&](TVozuSAT& s) { mudancas.push_back(s.AguardandoResposta()); };
  falso.Modo(mAtraso, 1, 30);
  sat.ConsultarSAT();
  EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 8000);
}

TEST_F(Componente, EventoRespondeNoLugarDoDriver) {
  sat.Inicializar();
  sat.OnConsultarNumeroSessao = [&](const std::string& dados, std::string& r) {
    r = std::to_string(sat.numeroSessao()) + "|11000|consulta " + dados + "||";
  };
  const std::string r = sat.ConsultarNumeroSessao(17);
  EXPECT_EQ(r, std::to_string(sat.numeroSessao()) + "|11000|consulta 17||");
  EXPECT_EQ(falso.UltimaChamada(), "");
  // An event that leaves the answer empty hands over to the driver.
  sat.OnConsultarNumeroSessao = [](const std::string&, std::string&) {};
  sat.ConsultarNumeroSessao(17);
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 11003);
}

TEST_F(Componente, FalhaNoDriverAindaFinalizaOComando) {
  sat.Inicializar();
  sat.OnConsultarSAT = [](std::string&) { throw EVozuSATErro("falha no evento"); };
  EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }), "falha no evento");
  EXPECT_FALSE(sat.AguardandoResposta());
  EXPECT_TRUE(sat.RespostaComando().empty());
  EXPECT_TRUE(Logou("NumeroSessao: " + std::to_string(sat.numeroSessao())));
}

TEST_F(Componente, SemValidarSessaoEstranhaSoLoga) {
  sat.Inicializar();
  falso.Modo(mOutraSessao, 1, 0);
  const std::string r = sat.BloquearSAT();
  const int32_t n = sat.numeroSessao();
  EXPECT_EQ(r, std::to_string(n + 7) + "|16000|Equipamento SAT será bloqueado||");
  EXPECT_TRUE(Logou("   ERRO: Sessao retornada pelo SAT [" + std::to_string(n + 7) + "], diferente da enviada [" +
                    std::to_string(n) + "]."));
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 16000);
}

TEST_F(Componente, RecuperaASessaoEnviadaPorConsulta) {
  sat.ValidarNumeroSessaoResposta = true;
  sat.Inicializar();
  int32_t proxima = 100;
  sat.OnGetNumeroSessao = [&](int32_t& n) { n = proxima++; };
  falso.Modo(mOutraSessao, 1, 0);
  const std::string r = sat.BloquearSAT();
  // The command keeps the text it received; the query's answer, the one
  // the device kept for session 100, is left in the component.
  EXPECT_EQ(r, "107|16000|Equipamento SAT será bloqueado||");
  EXPECT_EQ(sat.RespostaComando(), "100|16000|Equipamento SAT será bloqueado||");
  EXPECT_EQ(sat.Resposta().numeroSessao, 100);
  EXPECT_EQ(sat.numeroSessao(), 101);
  EXPECT_EQ(falso.UltimaChamada(), "ConsultarNumeroSessao|101|12345678|100");
  EXPECT_TRUE(Logou("   ERRO: Sessao retornada pelo SAT [107], diferente da enviada [100]."));
  EXPECT_TRUE(Logou("   Consultando Sessao [100], tentativa: 1"));
  EXPECT_TRUE(Logou("   Sessao [100] recuperada com sucesso"));
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 16000);
  EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(Componente, SegundaSessaoEstranhaNaConsultaLevantaErro) {
  sat.ValidarNumeroSessaoResposta = true;
  sat.Inicializar();
  int32_t proxima = 200;
  sat.OnGetNumeroSessao = [&](int32_t& n) { n = proxima++; };
  falso.Modo(mOutraSessao, 2, 0);
  // The query replays session 200 as 207: neither its own 201 nor 200.
  EXPECT_EQ(Mensagem([&] { sat.BloquearSAT(); }), "ERRO: Sessao retornada pelo SAT [207], diferente da enviada [201].");
  EXPECT_FALSE(sat.AguardandoResposta());
}

// The attempt count goes back to 0 only when an answer is accepted, so
// after an exhausted recovery the next mismatch raises at once and a query
// the device does not know raises too.
TEST_F(Componente, TentativasSeguemAteUmaRespostaAceita) {
  sat.ValidarNumeroSessaoResposta = true;
  sat.Inicializar();
  int32_t proxima = 200;
  sat.OnGetNumeroSessao = [&](int32_t& n) { n = proxima++; };
  struct Passo {
    const char* descricao;
    int outrasSessoes;  // answers the fake gives under another session
    std::function<std::string()> comando;
    std::string resposta;  // "" when the command raises
    std::string erro;
    std::string ultimaChamada;
  };
  const Passo passos[] = {
      {"recovery whose query is foreign too", 2, [&] { return sat.BloquearSAT(); }, "",
       "ERRO: Sessao retornada pelo SAT [207], diferente da enviada [201].", "ConsultarNumeroSessao|201|12345678|200"},
      {"next mismatch, no query", 1, [&] { return sat.DesbloquearSAT(); }, "",
       "ERRO: Sessao retornada pelo SAT [209], diferente da enviada [202].", "DesbloquearSAT|202|12345678"},
      {"query of an unknown session", 0, [&] { return sat.ConsultarNumeroSessao(999); }, "",
       "ERRO: SAT nao respondeu a sessao [999]", "ConsultarNumeroSessao|203|12345678|999"},
      {"an accepted answer", 0, [&] { return sat.ConsultarSAT(); }, "204|08000|SAT em operação||", "",
       "ConsultarSAT|204"},
      {"a fresh recovery keeps the foreign text", 1, [&] { return sat.ConsultarSAT(); },
       "212|08000|SAT em operação||", "", "ConsultarNumeroSessao|206|12345678|205"},
      {"unknown session after the count is back to 0", 0, [&] { return sat.ConsultarNumeroSessao(999); },
       "207|11003|Sessão não existe||", "", "ConsultarNumeroSessao|207|12345678|999"},
  };
  for (const Passo& p : passos) {
    falso.Modo(mOutraSessao, p.outrasSessoes, 0);
    std::string resposta;
    const std::string erro = Mensagem([&] { resposta = p.comando(); });
    if (p.erro.empty()) {
      EXPECT_EQ(erro, "<nada>") << p.descricao;
      EXPECT_EQ(resposta, p.resposta) << p.descricao;
    } else {
      EXPECT_EQ(erro, p.erro) << p.descricao;
    }
    EXPECT_EQ(falso.UltimaChamada(), p.ultimaChamada) << p.descricao;
    EXPECT_FALSE(sat.AguardandoResposta()) << p.descricao;
  }
}

TEST_F(Componente, SessaoDesconhecidaNaRecuperacao) {
  sat.ValidarNumeroSessaoResposta = true;
  sat.Inicializar();
  int32_t proxima = 300;
  sat.OnGetNumeroSessao = [&](int32_t& n) { n = proxima++; };
  // Only the answer carries another session; the device kept nothing under
  // the one that was sent.
  sat.OnConsultarSAT = [](std::string& r) { r = "999|08000|SAT em operação||"; };
  EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }), "ERRO: SAT nao respondeu a sessao [300]");
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 11003);
}

TEST_F(Componente, ZeroTentativasLevantaSemConsultar) {
  sat.ValidarNumeroSessaoResposta = true;
  sat.NumeroTentativasValidarSessao = 0;
  sat.Inicializar();
  sat.OnGetNumeroSessao = [](int32_t& n) { n = 10; };
  falso.Modo(mOutraSessao, 1, 0);
  EXPECT_EQ(Mensagem([&] { sat.BloquearSAT(); }), "ERRO: Sessao retornada pelo SAT [17], diferente da enviada [10].");
  EXPECT_EQ(falso.UltimaChamada(), "BloquearSAT|10|12345678");
}

TEST_F(Componente, UltimaSessaoFiscalAceitaQualquerSessao) {
  sat.ValidarNumeroSessaoResposta = true;
  sat.Inicializar();
  // The device keeps it as its last fiscal session.
  sat.SATClass().EnviarDadosVenda(
      "<CFe><infCFe versaoDadosEnt=\"0.07\"><ide/><emit><CNPJ>08723218000186</CNPJ></emit><total/><pgto/>"
      "</infCFe></CFe>");
  const std::string r = sat.ConsultarUltimaSessaoFiscal();
  EXPECT_NE(sat.Resposta().numeroSessao, sat.numeroSessao());
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 6000);
  EXPECT_NE(r.find("|06000|0000|"), std::string::npos);
  for (const auto& l : log) {
    EXPECT_EQ(l.find("   Sessao ["), std::string::npos) << l;
    EXPECT_EQ(l.find("Consultando"), std::string::npos) << l;
  }
}

TEST_F(Componente, ConsultarNumeroSessaoReproduzARespostaGuardada) {
  sat.Inicializar();
  sat.OnGetNumeroSessao = [](int32_t& n) { n = 555; };
  sat.AtualizarSoftwareSAT();
  sat.OnGetNumeroSessao = [](int32_t& n) { n = 556; };
  EXPECT_EQ(sat.ConsultarNumeroSessao(555), "555|14000|Software Atualizado com Sucesso||");
  EXPECT_TRUE(Logou("   Sessao [555] recuperada com sucesso"));
}

TEST_F(Componente, MensagemSEFAZSoQuandoHa) {
  sat.Inicializar();
  std::vector<std::pair<int32_t, std::string>> avisos;
  sat.OnMensagemSEFAZ = [&](int32_t c, const std::string& m) { avisos.emplace_back(c, m); };
  sat.ConsultarSAT();
  EXPECT_TRUE(avisos.empty());
  sat.OnConsultarSAT = [&](std::string& r) { r = std::to_string(sat.numeroSessao()) + "|08000|ok|1999| aviso |"; };
  sat.ConsultarSAT();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], (std::pair<int32_t, std::string>{1999, "aviso"}));
}

TEST_F(Componente, RespostaVaziaOuDeErro) {
  sat.Inicializar();
  falso.Modo(mVazio, 1, 0);
  EXPECT_EQ(sat.ConsultarSAT(), "");
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 0);
  EXPECT_TRUE(Logou("NumeroSessao: " + std::to_string(sat.numeroSessao())));
  falso.Modo(mErro, 1, 0);
  sat.ConsultarStatusOperacional();
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 10099);
  EXPECT_TRUE(sat.Status().NSERIE.empty());
}

TEST_F(Componente, StatusDe28Campos) {
  sat.Inicializar();
  sat.ConsultarStatusOperacional();
  const TVozuSATStatus& s = sat.Status();
  EXPECT_EQ(s.NSERIE, "900004019");
  EXPECT_EQ(s.LAN_MAC, "30:40:03:19:19:40");
  EXPECT_EQ(s.STATUS_LAN, TVozuSATStatusLan::slConectado);
  EXPECT_EQ(s.NIVEL_BATERIA, TVozuSATNivelBateria::nbAlto);
  EXPECT_EQ(s.MT_TOTAL, "4 GB");
  EXPECT_EQ(s.MT_USADA, "260 MB");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmddhhnnss", s.DH_ATUAL), "20150912113321");
  EXPECT_EQ(s.VER_SB, "01.00.00");
  EXPECT_EQ(s.VER_LAYOUT, "00.07");
  EXPECT_EQ(s.ULTIMO_CFe, "35150908723218000186599000040190000723645630");
  EXPECT_EQ(s.LISTA_FINAL, "00000000000000000000000000000000000000000001");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmddhhnnss", s.DH_CFe), "20150912104828");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmddhhnnss", s.DH_ULTIMA), "20150912113039");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmdd", s.CERT_EMISSAO), "20150708");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmdd", s.CERT_VENCIMENTO), "20200708");
  EXPECT_EQ(s.ESTADO_OPERACAO, TVozuSATEstadoOperacao::eoBloqueioContribuinte);
  EXPECT_DOUBLE_EQ(sat.VerificarVersaoSAT(), 0.07);
}

TEST_F(Componente, StatusDe27CamposEVersaoComVirgula) {
  falso.CamposStatus(27);
  sat.Inicializar();
  sat.ConsultarStatusOperacional();
  const TVozuSATStatus& s = sat.Status();
  EXPECT_TRUE(s.LISTA_FINAL.empty());
  EXPECT_EQ(s.STATUS_LAN, TVozuSATStatusLan::slNaoConectado);
  EXPECT_EQ(s.NIVEL_BATERIA, TVozuSATNivelBateria::nbBaixo);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmddhhnnss", s.DH_CFe), "20150912104828");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmdd", s.CERT_VENCIMENTO), "20200708");
  EXPECT_EQ(s.ESTADO_OPERACAO, TVozuSATEstadoOperacao::eoBloqueioSEFAZ);
  EXPECT_DOUBLE_EQ(sat.VerificarVersaoSAT(0.08), 0.08);
  EXPECT_EQ(Mensagem([&] { sat.VerificarVersaoSAT(0.09); }), "VerificarVersaoSAT: SAT não suporta a versão [0,09]");
}

TEST_F(Componente, VersaoLidaNaInicializacao) {
  sat.Config().infCFe_versaoDadosEnt = 0;
  sat.Inicializar();
  EXPECT_DOUBLE_EQ(sat.Config().infCFe_versaoDadosEnt, 0.07);
}

TEST_F(Componente, VersaoIlegivelOuStatusComErro) {
  sat.Inicializar();
  sat.OnConsultaStatusOperacional = [&](std::string& r) {
    r = std::to_string(sat.numeroSessao()) + "|10000|ok|||1|DHCP|ip|mac|m|g|d|d|CONECTADO|ALTO|1|1|x|v|abc";
  };
  EXPECT_EQ(Mensagem([&] { sat.VerificarVersaoSAT(); }), "VerificarVersaoSAT: Falha ao ler versão do SAT");
  falso.Modo(mErro, 1, 0);
  sat.OnConsultaStatusOperacional = nullptr;
  EXPECT_EQ(Mensagem([&] { sat.VerificarVersaoSAT(); }), "VerificarVersaoSAT: Erro ao ConsultarStatusOperacional");
}

TEST_F(Componente, ExtrairLogsNasTresFormas) {
  sat.Inicializar();
  std::vector<std::string> linhas;
  sat.ExtrairLogs(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"20190620125201|SAT-SEFAZ|erro|Erro ao transmitir lote",
                                              "20190620125210|AC-SAT|info|Sessão recebida"}));
  const fs::path arquivo = fs::temp_directory_path() / ("satlogs-" + std::to_string(::getpid()) + ".txt");
  sat.ExtrairLogs(arquivo.string());
  std::ifstream in(arquivo);
  std::string primeira;
  std::getline(in, primeira);
  if (!primeira.empty() && primeira.back() == '\r') primeira.pop_back();
  EXPECT_EQ(primeira, "20190620125201|SAT-SEFAZ|erro|Erro ao transmitir lote");
  fs::remove(arquivo);
  EXPECT_EQ(Mensagem([&] { sat.ExtrairLogs(std::string()); }), "Nome para Arquivo de Log não especificado");
  // Another code leaves the stream alone.
  codigo = "errado";
  std::ostringstream fluxo;
  sat.ExtrairLogs(fluxo);
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 15001);
  EXPECT_TRUE(fluxo.str().empty());
}

TEST_F(Componente, LogEmArquivoComDataEHora) {
  const fs::path arquivo = fs::temp_directory_path() / ("satlog-" + std::to_string(::getpid()) + ".log");
  fs::remove(arquivo);
  sat.ArqLOG = arquivo.string();
  sat.OnGravarLog = [](const std::string& linha, bool& tratado) { tratado = linha == "VozuSAT.Inicializado"; };
  sat.Inicializar();
  sat.ConsultarSAT();
  std::ifstream in(arquivo);
  std::vector<std::string> linhas;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(l);
  }
  ASSERT_EQ(linhas.size(), 2u);
  const std::regex forma(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d:\d\d\d - NumeroSessao: \d+ - Comando: ConsultarSAT)");
  EXPECT_TRUE(std::regex_match(linhas[0], forma)) << linhas[0];
  fs::remove(arquivo);
}

TEST_F(Componente, ModeloENomeDaBiblioteca) {
  sat.Inicializar();
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);  // same value: nothing
  EXPECT_EQ(Mensagem([&] { sat.SetModelo(TVozuSATModelo::satDinamico_stdcall); }),
            "Não é possível mudar o Modelo com o SAT Inicializado");
  sat.DesInicializar();
  EXPECT_TRUE(Logou("VozuSAT.DesInicializado"));
  EXPECT_EQ(sat.Resposta().RetornoStr(), "");
  EXPECT_EQ(Mensagem([&] { sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML); }),
            "Componente VozuIntegrador não atribuido a VozuSAT");
  sat.ArqLOG = "x.log";
  sat.SetModelo(TVozuSATModelo::satNenhum);
  EXPECT_EQ(sat.ArqLOG, "x.log");
  EXPECT_EQ(sat.SATClass().GetModeloStr(), "Não Definido");

  struct Caso {
    const char* valor;
    const char* esperado;
  };
  const Caso nomes[] = {{"/opt/sat/", "/opt/sat/SAT.DLL"}, {"", "SAT.DLL"}, {"  libx.so  ", "libx.so"},
                        {"C:\\SAT\\", "C:\\SAT\\SAT.DLL"}};
  TVozuSAT outro;
  outro.SetNomeDLL("algo.so");
  for (const auto& c : nomes) {
    outro.SetNomeDLL(c.valor);
    EXPECT_EQ(outro.NomeDLL(), c.esperado) << c.valor;
  }
}

}  // namespace
}  // namespace vero::documents::sat
