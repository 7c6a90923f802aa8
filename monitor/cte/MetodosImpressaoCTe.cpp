// The commands that print a CT-e, its events and its voidings or save them
// as PDF, and those that mail them with their XML.

#include "documents/cte/CTeClass.h"
#include "documents/cte/EventoCTe.h"
#include "documents/cte/InutCTe.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/cte/MetodoCTe.h"
#include "monitor/cte/VozuCarregarCTe.h"
#include "monitor/dfe/NomeArquivoDFe.h"

namespace vero::monitor::cte {

using vero::rtl::Exception;
using vero::rtl::TStringList;
namespace dc = vero::documents::cte;

using dfe::ChaveDoId;
using dfe::NomeSeguro;

namespace {

constexpr const char* cCRLF = "\r\n";

dc::TViriZIrDACTEClass& DACTE(dc::TViriZIr& cte) {
  if (cte.DACTE() == nullptr) throw Exception("Componente DACTE não associado.");
  return *cte.DACTE();
}

std::string PastaPDF(dc::TViriZIr& cte) { return vero::rtl::IncludeTrailingPathDelimiter(DACTE(cte).PathPDF()); }

void CarregarEventoECTe(dc::TViriZIr& cte, const std::string& evento, const std::string& conhecimento) {
  cte.EventoCTe().Evento.Clear();
  TVozuCarregarCTeEvento carregarEvento(cte, evento);
  cte.Conhecimentos().Clear();
  TVozuCarregarCTe carregarCTe(cte, conhecimento, true);
}

void AjustarImpressao(dc::TViriZIr& cte, const std::string& impressora, int copias) {
  auto& dacte = DACTE(cte);
  if (!impressora.empty()) dacte.SetImpressora(impressora);
  if (copias > 0) dacte.SetNumCopias(copias);
}

// ";" separated values, one a line.
void Lista(const std::string& texto, TStringList& lista) {
  if (texto.empty()) return;
  std::string linhas = texto;
  for (char& c : linhas)
    if (c == ';') c = '\n';
  lista.SetText(linhas);
}

std::string Corpo(const TMonitorConfig& config) { return vero::foundation::StringToBinaryString(config.Email.MensagemCTe); }

std::string RespostaEnvio(const TMonitorConfig& config) {
  return config.Email.SegundoPlano ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!";
}

template <class F>
void Guardado(const char* prefixo, F&& passo) {
  try {
    passo();
  } catch (const std::exception& e) {
    throw Exception(std::string(prefixo) + cCRLF + e.what());
  }
}

}  // namespace

void TMetodoImprimirDaCTe::Execute() {
  CTe().Conhecimentos().Clear();
  TVozuCarregarCTe carregar(CTe(), Param(0), true);
  const bool preview = ParamBool(5);
  Dono().DoConfiguraDACTe(false, preview ? "1" : "");
  auto& dacte = DACTE(CTe());
  AjustarImpressao(CTe(), Param(1), ParamInt(2, 0));
  if (!Param(3).empty()) dacte.Protocolo = Param(3);
  dacte.Cancelada = ParamBool(4);
  Dono().ImprimirEntreGanchos(Dono().PreviewOuConfigurado(preview), [this] { CTe().Conhecimentos().Imprimir(); });
  Responder("DACTe Impresso com sucesso");
}

void TMetodoImprimirDaCTePDF::Execute() {
  CTe().Conhecimentos().Clear();
  TVozuCarregarCTe carregar(CTe(), Param(0), true);
  Dono().DoConfiguraDACTe(true, "");
  auto& dacte = DACTE(CTe());
  if (!Param(1).empty()) dacte.Protocolo = Param(1);
  dacte.Cancelada = ParamBool(2);
  CTe().Conhecimentos().ImprimirPDF();
  Responder("Arquivo criado em: " + PastaPDF(CTe()) + ChaveDoId(CTe().Conhecimentos().Items(0).CTe().infCte.Id) +
            "-cte.pdf");
}

void TMetodoImprimirEvento::Execute() {
  CarregarEventoECTe(CTe(), Param(0), Param(1));
  const bool preview = ParamBool(4);
  Dono().DoConfiguraDACTe(false, preview ? "1" : "");
  AjustarImpressao(CTe(), Param(2), ParamInt(3, 0));
  Dono().ImprimirEntreGanchos(Dono().PreviewOuConfigurado(preview), [this] { CTe().ImprimirEvento(); });
  Responder("Evento Impresso com sucesso");
}

void TMetodoImprimirEventoPDF::Execute() {
  CarregarEventoECTe(CTe(), Param(0), Param(1));
  Dono().DoConfiguraDACTe(false, "");
  CTe().ImprimirEventoPDF();
  Responder("Arquivo criado em: " + PastaPDF(CTe()) + ChaveDoId(CTe().EventoCTe().Evento.Items(0)->InfEvento.Id) +
            "-procEventoCTe.pdf");
}

void TMetodoImprimirInutilizacao::Execute() {
  CTe().InutCTe().ID.clear();
  TVozuCarregarCTeInut carregar(CTe(), Param(0));
  const bool preview = ParamBool(3);
  Dono().DoConfiguraDACTe(false, preview ? "1" : "");
  AjustarImpressao(CTe(), Param(1), ParamInt(2, 0));
  Dono().ImprimirEntreGanchos(Dono().PreviewOuConfigurado(preview), [this] { CTe().ImprimirInutilizacao(); });
  Responder("Inutilização Impresso com sucesso");
}

void TMetodoImprimirInutilizacaoPDF::Execute() {
  CTe().InutCTe().ID.clear();
  TVozuCarregarCTeInut carregar(CTe(), Param(0));
  Dono().DoConfiguraDACTe(false, "");
  CTe().ImprimirInutilizacaoPDF();
  Responder("Arquivo criado em: " + PastaPDF(CTe()) + ChaveDoId(CTe().InutCTe().ID) + "-procInutCTe.pdf");
}

void TMetodoEnviarEmail::Execute() {
  CTe().Conhecimentos().Clear();
  TVozuCarregarCTe carregar(CTe(), Param(1), true);
  Dono().DoConfiguraDACTe(true, "");
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(Dono().DoSubstituirVariaveis(Corpo(config)));
  Lista(Param(4), copias);
  Lista(Param(5), anexos);
  Lista(Param(6), responderA);
  Guardado("Erro ao enviar email", [&] {
    const std::string assunto = Dono().DoSubstituirVariaveis(Param(3).empty() ? config.Email.AssuntoCTe : Param(3));
    CTe().Conhecimentos().Items(0).EnviarEmail(Param(0), assunto, &corpo, ParamBool(2), &copias, &anexos,
                                               &responderA, true, nullptr);
    Responder(RespostaEnvio(config));
  });
}

void TMetodoEnviaremailEvento::Execute() {
  const std::string evento = Param(1);
  CarregarEventoECTe(CTe(), evento, Param(2));
  Dono().DoConfiguraDACTe(true, "");
  const bool pdf = ParamBool(3);
  auto& pedido = CTe().EventoCTe();
  std::string arquivoPDF;
  if (pdf)
    Guardado("Erro ao criar o arquivo PDF.", [&] {
      CTe().ImprimirEventoPDF();
      arquivoPDF = PastaPDF(CTe()) + ChaveDoId(pedido.Evento.Items(0)->InfEvento.Id) + "-procEventoCTe.pdf";
    });
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(Corpo(config));
  Lista(Param(5), copias);
  Lista(Param(6), anexos);
  Lista(Param(7), responderA);
  if (evento.find('<') != std::string::npos && evento.find('>') != std::string::npos) {
    // The caller's event, as handed over, is the file attached.
    const auto tipo = pedido.Evento.Items(0)->InfEvento.tpEvento;
    const std::string nome = pedido.ObterNomeArquivo(tipo);
    // The key (or lot) before the kind's suffix, and nothing that names
    // another folder.
    NomeSeguro(nome.substr(0, nome.find('-')));
    if (nome.find_first_of("/\\") != std::string::npos || nome.find("..") != std::string::npos)
      throw Exception("Identificador inválido para nome de arquivo: " + nome);
    const std::string arquivo =
        vero::rtl::IncludeTrailingPathDelimiter(CTe().Configuracoes().Arquivos().GetPathEvento(tipo)) + nome;
    vero::foundation::GravarTextoArquivo(arquivo, evento, false, false, true);
    anexos.Add(arquivo);
  } else {
    anexos.Add(evento);
  }
  if (pdf) anexos.Add(arquivoPDF);
  Guardado("Erro ao enviar email", [&] {
    CTe().EnviarEmail(Param(0), Param(4).empty() ? config.Email.AssuntoCTe : Param(4), &corpo, &copias, &anexos,
                      nullptr, "", &responderA, nullptr);
    Responder(RespostaEnvio(config));
  });
}

void TMetodoEnviaremailInutilizacao::Execute() {
  const std::string inutilizacao = Param(1);
  TVozuCarregarCTeInut carregar(CTe(), inutilizacao);
  Dono().DoConfiguraDACTe(true, "");
  const bool pdf = ParamBool(2);
  std::string arquivoPDF;
  if (pdf)
    Guardado("Erro ao criar o arquivo PDF.", [&] {
      CTe().ImprimirInutilizacaoPDF();
      arquivoPDF = PastaPDF(CTe()) + ChaveDoId(CTe().InutCTe().ID) + "-procInutCTe.pdf";
    });
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(Corpo(config));
  Lista(Param(4), copias);
  Lista(Param(5), anexos);
  Lista(Param(6), responderA);
  if (inutilizacao.find('<') != std::string::npos && inutilizacao.find('>') != std::string::npos) {
    const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(CTe().Configuracoes().Arquivos().GetPathInu()) +
                                NomeSeguro(CTe().InutCTe().ID) + "-procInutCTe.xml";
    vero::foundation::GravarTextoArquivo(arquivo, inutilizacao, false, false, true);
    anexos.Add(arquivo);
  } else {
    anexos.Add(inutilizacao);
  }
  if (pdf) anexos.Add(arquivoPDF);
  Guardado("Erro ao enviar email", [&] {
    CTe().EnviarEmail(Param(0), Param(3).empty() ? config.Email.AssuntoCTe : Param(3), &corpo, &copias, &anexos,
                      nullptr, "", &responderA, nullptr);
    Responder(RespostaEnvio(config));
  });
}

}  // namespace vero::monitor::cte
