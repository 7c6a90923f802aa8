#include "monitor/cte/VozuObjetoCTe.h"

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "documents/cte/vkteCTeR.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/command/SecoesIni.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/cte/MetodoCTe.h"

namespace vero::monitor::cte {

const char* const cTextoHomologacaoCTe = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

namespace {

// The family's own commands, in the order of their indices; the generic
// names follow.
constexpr TVozuMetodoDef kMetodos[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"validarcte", CriarMetodo<TMetodoValidarCTe>},
    {"assinarcte", CriarMetodo<TMetodoAssinarCTe>},
    {"consultarcte", CriarMetodo<TMetodoConsultarCTe>},
    {"cancelarcte", CriarMetodo<TMetodoCancelarCTe>},
    {"imprimirdacte", CriarMetodo<TMetodoImprimirDaCTe>},
    {"imprimirdactepdf", CriarMetodo<TMetodoImprimirDaCTePDF>},
    {"imprimirevento", CriarMetodo<TMetodoImprimirEvento>},
    {"imprimireventopdf", CriarMetodo<TMetodoImprimirEventoPDF>},
    {"enviarcte", CriarMetodo<TMetodoEnviarCTe>},
    {"criarcte", CriarMetodo<TMetodoCriarCTe>},
    {"criarenviarcte", CriarMetodo<TMetodoCriarEnviarCTe>},
    {"adicionarcte", CriarMetodo<TMetodoAdicionarCTe>},
    {"enviarlotecte", CriarMetodo<TMetodoEnviarLoteCTe>},
    {"recibocte", CriarMetodo<TMetodoReciboCTe>},
    {"inutilizarcte", CriarMetodo<TMetodoInutilizarCTe>},
    {"consultacadastro", CriarMetodo<TMetodoConsultaCadastro>},
    {"enviaremail", CriarMetodo<TMetodoEnviarEmail>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setlogomarca", CriarMetodo<TMetodoSetLogoMarca>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"lercte", CriarMetodo<TMetodoLerCTe>},
    {"fileexists", CriarMetodo<TMetodoFileExists>},
    {"certificadodatavencimento", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"gerarchave", CriarMetodo<TMetodoGeraChave>},
    {"versao", CriarMetodo<TMetodoVersao>},
    {"setmodelodf", CriarMetodo<TMetodoSetModeloDF>},
    {"cnpjcertificado", CriarMetodo<TMetodoCNPJCertificado>},
    {"imprimirinutilizacao", CriarMetodo<TMetodoImprimirInutilizacao>},
    {"imprimirinutilizacaopdf", CriarMetodo<TMetodoImprimirInutilizacaoPDF>},
    {"getpathcte", CriarMetodo<TMetodoGetPathCTe>},
    {"getpathcce", CriarMetodo<TMetodoGetPathCCe>},
    {"getpathcan", CriarMetodo<TMetodoGetPathCan>},
    {"getpathevento", CriarMetodo<TMetodoGetPathEvento>},
    {"getpathinu", CriarMetodo<TMetodoGetPathInu>},
    {"gerarinicte", CriarMetodo<TMetodoLerCTe>},
    {"enviarevento", CriarMetodo<TMetodoEnviarEvento>},
    {"cartadecorrecao", CriarMetodo<TMetodoCartaCorrecao>},
    {"xmlenviarevento", CriarMetodo<TMetodoXMLEnviarEvento>},
    {"distribuicaodfeporchavecte", CriarMetodo<TMetodoDistribuicaoDFePorChaveCTe>},
    {"distribuicaodfepornsu", CriarMetodo<TMetodoDistribuicaoDFePorNSU>},
    {"distribuicaodfeporultnsu", CriarMetodo<TMetodoDistribuicaoDFePorUltNSU>},
    {"enviaremailevento", CriarMetodo<TMetodoEnviaremailEvento>},
    {"enviaremailinutilizacao", CriarMetodo<TMetodoEnviaremailInutilizacao>},
    {"validarnferegranegocios", CriarMetodo<TMetodoValidarRegrasNegocios>},
    {"datavencimentocertificado", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"settipoimpressao", CriarMetodo<TMetodoSetTipoImpressao>},
    {"distribuicaodfe", CriarMetodo<TMetodoDistribuicaoDFe>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
};

}  // namespace

TVozuObjetoCTe::TVozuObjetoCTe(TMonitorConfig* config, vero::documents::cte::TViriZIr& cte)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fCTe(&cte) {}

vero::documents::cte::TWebServices& TVozuObjetoCTe::WS() const {
  auto* ws = fCTe->TemWebServices() ? dynamic_cast<vero::documents::cte::TWebServices*>(&fCTe->WebServices()) : nullptr;
  if (ws == nullptr) throw vero::rtl::Exception("Serviços do CT-e não associados.");
  return *ws;
}

std::string PastaDoPrograma() { return vero::foundation::ApplicationPath(); }

void PrepararPastaLogs(vero::documents::cte::TViriZIr& cte) {
  if (cte.Configuracoes().Arquivos().Salvar()) return;
  const std::string logs = PastaDoPrograma() + "Logs";
  vero::rtl::ForceDirectories(logs);
  cte.Configuracoes().Arquivos().SetPathSalvar(logs);
}

void TVozuObjetoCTe::LerIniCTe(const std::string& ini) {
  auto& lista = fCTe->Conhecimentos();
  lista.Clear();
  ExigirSecaoIni(ini, {"ide", "infCTe", "emit", "toma3", "toma4", "toma", "rem", "exped", "receb", "dest", "vPrest",
                       "compl", "infCarga", "infQ*", "infNFe*", "infCteComp*", "infServico", "Imp", "det*"},
                 "do CT-e");
  lista.LoadFromIni(ini);
}

std::string TVozuObjetoCTe::GerarIniCTe(const std::string& arquivoOuXml) {
  auto& lista = fCTe->Conhecimentos();
  lista.Clear();
  if (vero::foundation::FilesExists(arquivoOuXml)) {
    lista.LoadFromFile(arquivoOuXml, false);
    // Without a CT-e the INI would be empty and still answered as one.
    if (lista.Count() == 0)
      throw vero::rtl::Exception(vero::rtl::Format("Erro ao abrir o arquivo do Conhecimento: %s", {arquivoOuXml}));
  } else {
    auto& doc = lista.Add();
    const std::string xml = vero::foundation::StringToBinaryString(arquivoOuXml);
    // The older reading goes into a model of its own: the current reading
    // appends to the lists, which would hold every entry twice.
    vero::documents::cte::TCTe rascunho;
    vero::documents::cte::TCTeR antigo(rascunho);
    antigo.Leitor().SetArquivo(xml);
    antigo.LerXml();
    doc.LerXML(xml);
    lista.GerarCTe();
  }
  if (lista.Count() == 0) return "";
  vero::rtl::TStringList linhas;
  linhas.SetText(lista.GerarIni());
  std::string texto;
  for (int i = 0; i < linhas.Count(); ++i) texto += linhas[i] + "\r\n";
  return texto;
}

bool TVozuObjetoCTe::PreviewOuConfigurado(bool preview) const {
  return preview || (Config() != nullptr && Config()->DFe.DANFE.MostrarPreview);
}

void TVozuObjetoCTe::RespostaItensCTe(bool imprimir, const std::string& impressora, bool preview, int copias,
                                      bool pdf) {
  auto& lista = fCTe->Conhecimentos();
  const auto& ret = WS().Retorno->CTeRetorno;
  if (!ret) return;
  const auto& protocolos = ret->ProtDFe;
  for (int i = 0; i < protocolos.Count(); ++i) {
    const std::string id = "CTe" + protocolos.Items(i).chDFe;
    for (int j = 0; j < lista.Count(); ++j) {
      auto& doc = lista.Items(j);
      auto& c = doc.CTe();
      if (c.infCte.Id != id) continue;
      if (c.ide.tpAmb == vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao)
        c.dest.xNome = cTextoHomologacaoCTe;
      Cmd()->SetResposta(Cmd()->Resposta() + "\r\n[CTe_Arq" + vero::rtl::IntToStr(c.ide.nCT) + "]\r\nArquivo=" +
                         doc.NomeArq());
      DoConfiguraDACTe(false, preview ? "1" : "");
      if (auto* dacte = fCTe->DACTE()) {
        if (!impressora.empty()) dacte->SetImpressora(impressora);
        if (copias > 0) dacte->SetNumCopias(copias);
      }
      if (pdf && doc.Confirmado()) {
        doc.ImprimirPDF();
        const std::string pasta = fCTe->DACTE() != nullptr ? fCTe->DACTE()->PathPDF() : std::string();
        Cmd()->SetResposta(Cmd()->Resposta() + "\r\nPDF=" + vero::rtl::IncludeTrailingPathDelimiter(pasta) +
                           vero::documents::ExtrairChaveAcesso(c.infCte.Id) + "-cte.pdf\r\n");
      }
      if (imprimir && doc.Confirmado()) ImprimirEntreGanchos(PreviewOuConfigurado(preview), [&doc] { doc.Imprimir(); });
      break;
    }
  }
}

std::string TMetodoCTe::PathSalvar() const {
  return vero::rtl::IncludeTrailingPathDelimiter(CTe().Configuracoes().Arquivos().PathSalvar());
}

}  // namespace vero::monitor::cte
