// The document families whose components are not built yet, over TCP: each
// object answers the generic names its table lists as the VOZU object does,
// refuses the names it does not list, and answers its own commands that
// their class has no Execute, except those that need no component. The
// eSocial and EFD-Reinf objects refuse every name until the identifiers
// are set.

#include <regex>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

// One command and its whole answer: literal, or a pattern for the clock.
struct Linha {
  std::string comando;
  std::string resposta;
  bool padrao = false;
};

struct Familia {
  const char* nome;
  const char* secoes;  // extra INI sections
  std::vector<Linha> linhas;
  // Whether the object lists the names that end a session and the program.
  bool encerra;
};

const std::string kDataHora = "OK: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\x03";
const std::string kData = "OK: \\d\\d/\\d\\d/\\d{4}\x03";
const std::string kHora = "OK: \\d\\d:\\d\\d:\\d\\d\x03";
const std::string kCertificados = "(como VOZU.ObterCertificados)";
const std::string kVersao = "(versão)";
const std::string kSemIdsESocial =
    "ID do Empregador/Transmissor Inválido. Preencha IdEmpregador e IdTransmissor na seção [eSocial] da "
    "configuração ({H}VeroRevaruz.ini).";

// The generic names of the document families' tables, as the object F
// answers them (the file names are under the home, {H}).
std::vector<Linha> Genericos(const std::string& f, bool obterCertificados) {
  std::vector<Linha> r = {
      {f + ".SaveToFile({H}" + f + ".txt,\"primeira\\x0D\\x0Asegunda\")", Ok("")},
      {f + ".LoadFromFile({H}" + f + ".txt)", Ok("primeira\r\nsegunda\r\n")},
      {f + ".LerIni", Ok("")},
      {f + ".SetCertificado", Erro("Certificado  Inválido.")},
      {f + ".ObterCertificados",
       obterCertificados ? kCertificados : Erro("Comando inválido (obtercertificados)")},
      {f + ".Restaurar", Ok("")},
      {f + ".Ocultar", Ok("")},
      {f + ".Ativo", Ok("ATIVO")},
      {f + ".DataHora", kDataHora, true},
      {f + ".Data", kData, true},
      {f + ".Hora", kHora, true},
      // Generic, but not in the document families' tables.
      {f + ".RoundABNT(1.005,2)", Erro("Comando inválido (roundabnt)")},
  };
  return r;
}

std::vector<Linha> Mais(std::vector<Linha> a, const std::vector<Linha>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Familia> kFamilias = {
    // The CT-e family has its component now: its commands reach it, and the
    // generic names answer as for the families without one.
    {"CTE", "",
     Mais(Genericos("CTE", true), {{"CTE.StatusServico",
                                    Erro("Nenhum arquivo de Schema encontrado na pasta: \r\n{H}Schemas/CTe/")},
                                   {"CTE.Versao", "(versão)"},
                                   {"CTE.FileExists({H}nao-ha.txt)", Erro("Arquivo {H}nao-ha.txt não encontrado")},
                                   {"CTE.FileExists({H}VeroRevaruz.ini)", Ok("")},
                                   {"CTE.DistribuicaoDFe", Erro("CNPJ/CPF  inválido.")},
                                   {"CTE.SetTimeZone(2,-03:00)", Erro("Comando inválido (settimezone)")}}),
     true},
    // So has the MDF-e family.
    {"MDFE", "",
     Mais(Genericos("MDFE", true),
          {{"MDFE.EncerrarMDFe", Erro("Chave ou arquivo MDFe inválido: ")},
           {"MDFE.Versao", "(versão)"},
           {"MDFE.FileExists({H}nao-ha.txt)", Erro("Arquivo {H}nao-ha.txt não encontrado")},
           {"MDFE.InutilizarMDFe", Erro("Método: MDFe.InutilizarMDFe não implementado.")}}),
     true},
    {"BPE", "",
     Mais(Genericos("BPE", false),
          {{"BPE.GetPathBPe", Erro("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !")},
           {"BPE.Versao", "(versão)"},
           {"BPE.FileExists({H}VeroRevaruz.ini)", Ok("")},
           {"BPE.GerarIniBPe", Erro("Arquivo xml da BPe não carregado.")},
           // Nothing is sent: no component is needed.
           {"BPE.DistribuicaoDFePorChaveBPe(35,x,y)", Ok("Serviço ainda não disponibilizado pela Sefaz")},
           {"BPE.DistribuicaoDFePorNSU", Ok("Serviço ainda não disponibilizado pela Sefaz")},
           {"BPE.DistribuicaoDFePorUltNSU", Ok("Serviço ainda não disponibilizado pela Sefaz")}}),
     true},
    {"NFSE", "",
     Mais(Genericos("NFSE", true),
          // The family's own commands run over its component now (its own
          // black-box tests); without a city none has a provider.
          {{"NFSE.ConsultarNFSeServicoTomadoPorPrestador", Erro("Nenhum provedor selecionado")},
           {"NFSE.SetAmbiente(1)", Ok("")}}),
     true},
    // No generic name at all.
    {"GNRE", "",
     {{"GNRE.Ativo", Erro("Comando inválido (ativo)")},
      {"GNRE.ObterCertificados", Erro("Comando inválido (obtercertificados)")},
      {"GNRE.Sair", Erro("Comando inválido (sair)")},
      // The family's own commands run over its component now (its own
      // black-box tests).
      {"GNRE.SetFormaEmissao(1)", Ok("")}},
     false},
    {"EXTRATOAPI", "",
     {{"EXTRATOAPI.Ativo", Erro("Comando inválido (ativo)")},
      {"EXTRATOAPI.EncerrarMonitor", Erro("Comando inválido (encerrarmonitor)")},
      {"EXTRATOAPI.ListaBancos", Ok("0-bccNenhum|1-bccBancoDoBrasil|2-bccInter|3-bccSicoob|")},
      // No bank chosen: nothing is read and the answer is empty.
      {"EXTRATOAPI.ConsultarExtrato(1,2)", Ok("")},
      {"EXTRATOAPI.SelecionaBanco(2)", Ok("")}},
     false},
    // Without the identifiers every listed name is refused, the generic one
    // and the setters included; a name not listed is still invalid first.
    {"ESOCIAL", "",
     {{"ESOCIAL.ObterCertificados", Erro(kSemIdsESocial)},
      {"ESOCIAL.SetIDEmpregador(12345678)", Erro(kSemIdsESocial)},
      {"ESOCIAL.LimpareSocial", Erro(kSemIdsESocial)},
      {"ESOCIAL.Ativo", Erro("Comando inválido (ativo)")}},
     false},
    // The eSocial family has its component now (its own black-box tests):
    // its commands run once the identifiers reach the component.
    {"ESOCIAL", "[eSocial]\r\nIdEmpregador=12345678\r\nIdTransmissor=12345678000195\r\n",
     {{"ESOCIAL.ObterCertificados", kCertificados},
      {"ESOCIAL.LimpareSocial", Ok("Lista de Eventos Limpas com Sucesso")},
      {"ESOCIAL.DownloadEventos", Erro("Erro ao Consultar Evento - Parâmetro não Preenchido")},
      {"ESOCIAL.Hora", Erro("Comando inválido (hora)")}},
     false},
    {"REINF", "",
     {{"REINF.ObterCertificados", Erro("ID do Contribuinte/Transmissor Inválido.")},
      {"REINF.SetIDContribuinte(12345678)", Erro("ID do Contribuinte/Transmissor Inválido.")},
      {"REINF.Sair", Erro("Comando inválido (sair)")}},
     false},
    // The EFD-Reinf family has its component now: its commands run once the
    // identifiers reach the component.
    {"REINF", "[Reinf]\r\nIdContribuinte=12345678\r\nIdTransmissor=12345678000195\r\n",
     {{"REINF.ObterCertificados", kCertificados},
      {"REINF.ValidarReinf", Ok("")},
      {"REINF.LimparReinf", Ok("Lista de Eventos Limpas com Sucesso")},
      {"REINF.EnviarReinf", Erro("Erro: Nenhum evento na lista")},
      {"REINF.ConsultarReciboReinf(2024-05)", Erro("Erro ao Consultar Evento - Parâmetro não Preenchido")},
      {"REINF.Ativo", Erro("Comando inválido (ativo)")}},
     false},
};

void PrintTo(const Familia& f, std::ostream* os) { *os << f.nome << ' ' << ::testing::PrintToString(f.secoes); }

class FamiliasSemComponente : public CaixaPreta, public ::testing::WithParamInterface<Familia> {
 protected:
};

TEST_P(FamiliasSemComponente, RespondemOsNomesDasSuasTabelas) {
  const Familia& f = GetParam();
  const int porta = IniTCP(std::string("Comandos_Remotos=1\r\n") + f.secoes);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  // With the default libraries the certificates are the personal store's,
  // empty here: the generic object's own answer.
  const std::string certificados = Pedir(*c, "VOZU.ObterCertificados");
  ASSERT_EQ(certificados, "OK: \x03");
  // The version of the program, as the generic object gives it.
  const std::string versao = Pedir(*c, "VOZU.Versao");
  ASSERT_TRUE(std::regex_match(versao, std::regex("OK: \\d+\\.\\d+\\.\\d+\x03"))) << versao;
  for (const Linha& l : f.linhas) {
    const std::string comando = std::regex_replace(l.comando, std::regex("\\{H\\}"), Home());
    const std::string resposta = Pedir(*c, comando);
    if (l.padrao)
      EXPECT_TRUE(std::regex_match(resposta, std::regex(l.resposta))) << comando << " → " << resposta;
    else if (l.resposta == kCertificados)
      EXPECT_EQ(resposta, certificados) << comando;
    else if (l.resposta == kVersao)
      EXPECT_EQ(resposta, versao) << comando;
    else
      EXPECT_EQ(resposta, std::regex_replace(l.resposta, std::regex("\\{H\\}"), Home())) << comando;
  }
  if (!f.encerra) return;
  // The names that end the session close the connection; the monitor goes
  // on serving.
  for (const char* fim : {"Exit", "Bye", "Fim", "Sair"}) {
    auto outro = Programa().Conectar(porta);
    ASSERT_TRUE(outro && outro->Resposta());
    outro->Comando(std::string(f.nome) + "." + fim);
    EXPECT_TRUE(outro->Encerrada(30000ms)) << fim;
  }
  EXPECT_EQ(Pedir(*c, std::string(f.nome) + ".Ativo"), Ok("ATIVO"));
  // And the one that ends the program.
  c->Comando(std::string(f.nome) + ".EncerrarMonitor");
  EXPECT_EQ(Programa().Aguardar(), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Familias, FamiliasSemComponente, ::testing::ValuesIn(kFamilias), [](const auto& info) {
  return std::string(info.param.nome) + (*info.param.secoes ? "ComIdentificadores" : "");
});

}  // namespace
}  // namespace vero::monitor::caixapreta
