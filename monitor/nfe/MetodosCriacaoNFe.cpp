#include "monitor/nfe/MetodosCriacaoNFe.h"

#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/NFeRTXT.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;

namespace {

constexpr const char* cCRLF = "\r\n";

// With the general saving off the notes made here go to "Logs" beside the
// program instead.
void PastaLogsSemSalvar(vero::documents::nfe::TVozuNFe& nfe) {
  if (nfe.Configuracoes().Geral().Salvar()) return;
  const std::string logs = vero::foundation::ApplicationPath() + "Logs";
  vero::rtl::ForceDirectories(logs);
  nfe.Configuracoes().Arquivos().SetPathSalvar(logs);
}

// The first note's file in a folder: its key and "-nfe.xml".
std::string ArquivoDaNota(vero::documents::nfe::TVozuNFe& nfe, const std::string& pasta) {
  return vero::rtl::IncludeTrailingPathDelimiter(pasta) +
         vero::documents::ExtrairChaveAcesso(nfe.NotasFiscais().Items(0).NFe().infNFe.Id) + "-nfe.xml";
}

void ConferirCriado(const std::string& arquivo) {
  if (!vero::rtl::FileExists(arquivo)) throw Exception("Não foi possível criar o arquivo " + arquivo);
}

std::string ComAlertas(const std::string& arquivo, const std::string& alertas) {
  return alertas.empty() ? arquivo : arquivo + cCRLF + "Alertas:" + alertas;
}

// Generates, optionally signs and validates, and saves the notes in the
// saving folder; the file name, with the alerts when there are any.
std::string SalvarNotas(vero::documents::nfe::TVozuNFe& nfe, bool assinar) {
  PastaLogsSemSalvar(nfe);
  auto& notas = nfe.NotasFiscais();
  notas.GerarNFe();
  const std::string alertas = notas.Items(0).Alertas();
  if (assinar) {
    notas.Assinar();
    notas.Validar();
  }
  const std::string arquivo =
      ArquivoDaNota(nfe, vero::rtl::IncludeTrailingPathDelimiter(nfe.Configuracoes().Arquivos().PathSalvar()));
  notas.GravarXML(arquivo);
  ConferirCriado(arquivo);
  return ComAlertas(arquivo, alertas);
}

std::string ConteudoDoArquivo(const std::string& arquivo) {
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(arquivo);
  return linhas.Text();
}

// The batch's folder beside the program. A name is one folder: a name that
// would climb out of "Lotes" or into another folder is refused.
std::string PastaLote(const std::string& nome) {
  const std::string lote = vero::rtl::Trim(nome);
  if (lote.find('/') != std::string::npos || lote.find('\\') != std::string::npos || lote.find("..") != std::string::npos)
    throw Exception("Nome de lote inválido: " + lote);
  return vero::foundation::ApplicationPath() + "Lotes/Lote" + lote;
}

// Generates, signs and validates the notes and saves them under their own
// names in the batch folder; the first note's file, with its alerts.
std::string AdicionarAoLote(vero::documents::nfe::TVozuNFe& nfe, const std::string& pasta) {
  vero::rtl::ForceDirectories(pasta);
  auto& notas = nfe.NotasFiscais();
  notas.GerarNFe();
  const std::string alertas = notas.Items(0).Alertas();
  notas.Assinar();
  notas.Validar();
  const std::string arquivo = ArquivoDaNota(nfe, pasta);
  notas.GravarXML(vero::rtl::IncludeTrailingPathDelimiter(pasta));
  ConferirCriado(arquivo);
  return ComAlertas(arquivo, alertas);
}

// The note of a TXT text or file, alone in the list.
void CarregarTXT(vero::documents::nfe::TVozuNFe& nfe, const std::string& parametro) {
  const bool conteudo = parametro.starts_with("NOTAFISCAL") || parametro.starts_with("NOTA FISCAL");
  if (!conteudo && !vero::rtl::FileExists(parametro))
    throw Exception("Arquivo " + vero::rtl::TrechoEntrada(parametro) + " não encontrado.");
  auto& notas = nfe.NotasFiscais();
  notas.Clear();
  auto& nota = notas.Add();
  vero::documents::nfe::TNFeRTXT leitor(nota.NFe());
  if (conteudo)
    leitor.ConteudoArquivo().SetText(parametro);
  else
    leitor.CarregarArquivo(parametro);
  if (!leitor.LerTxt()) {
    // A note the text did not make is not left to be sent.
    notas.Clear();
    throw Exception("Arquivo inválido!");
  }
}

std::string Lote(int numero) { return numero == 0 ? "1" : vero::rtl::IntToStr(numero); }

}  // namespace

void TMetodoCriarNFe::Execute() {
  Dono().CarregarNFeIni(Param(0));
  const bool assinar = Param(2).empty() ? true : ParamBool(2);
  std::string texto = SalvarNotas(NFe(), assinar);
  if (ParamBool(1)) texto += cCRLF + ConteudoDoArquivo(NFe().NotasFiscais().Items(0).NomeArq());
  Responder(texto);
}

void TMetodoCriarEnviarNFe::Execute() {
  Dono().CarregarNFeIni(Param(0));
  Responder(SalvarNotas(NFe(), true) + cCRLF);
  Dono().EnviarLote(Lote(ParamInt(1, 0)), ParamBool(3));
  const std::string impressora = Param(4), preview = Param(5);
  const int copias = ParamInt(6, 0);
  if (NFe().WebServices().Enviar().Recibo().empty()) {
    if (ParamBool(2)) Dono().ImprimirPrimeiraNFe(impressora, preview, copias);
    if (ParamBool(7)) Dono().GerarPDFPrimeiraNFe(impressora, preview, copias);
  } else {
    Dono().ImprimirNFeLote(ParamBool(2), impressora, preview, copias, ParamBool(7));
  }
}

void TMetodoAdicionarNFe::Execute() {
  const std::string pasta = PastaLote(Param(1));
  Dono().CarregarNFeIni(Param(0));
  Responder(AdicionarAoLote(NFe(), pasta));
}

void TMetodoEnviarLoteNFe::Execute() {
  const std::string lote = vero::rtl::Trim(Param(0));
  const std::string pasta = PastaLote(lote);
  if (!vero::rtl::DirectoryExists(pasta)) throw Exception("Diretório não encontrado:" + pasta);
  auto& notas = NFe().NotasFiscais();
  notas.Clear();
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(vero::rtl::IncludeTrailingPathDelimiter(pasta) + "*-nfe.xml", arquivos, true);
  if (arquivos.empty()) throw Exception("Não foi encontrada nenhuma nota para o Lote: " + lote);
  for (const auto& a : arquivos)
    if (!notas.LoadFromFile(a, false)) throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + a);
  notas.GerarNFe();
  notas.Assinar();
  notas.Validar();
  Dono().EnviarLote(lote, ParamBool(3));
  const std::string impressora = Param(2), preview = Param(4);
  const int copias = ParamInt(5, 0);
  if (!NFe().WebServices().Enviar().Recibo().empty()) {
    Dono().ImprimirNFeLote(ParamBool(1), impressora, preview, copias, ParamBool(6));
  } else {
    if (ParamBool(1)) Dono().ImprimirPrimeiraNFe(impressora, preview, copias);
    if (ParamBool(6)) Dono().GerarPDFPrimeiraNFe(impressora, preview, copias);
  }
}

void TMetodoCriarNFeSEFAZ::Execute() {
  CarregarTXT(NFe(), Param(0));
  std::string texto = SalvarNotas(NFe(), true);
  if (ParamBool(1)) texto += cCRLF + ConteudoDoArquivo(NFe().NotasFiscais().Items(0).NomeArq());
  Responder(texto);
}

void TMetodoCriarEnviarNFeSEFAZ::Execute() {
  CarregarTXT(NFe(), Param(0));
  const std::string texto = SalvarNotas(NFe(), true);
  Responder(Tipo() == TVozuLibRespostaTipo::resINI ? texto + cCRLF : std::string());
  Dono().EnviarLote(Lote(ParamInt(1, 0)), ParamBool(3));
  const std::string impressora = Param(4), preview = Param(5);
  const int copias = ParamInt(6, 0);
  if (!NFe().WebServices().Enviar().Recibo().empty())
    Dono().ImprimirNFeLote(ParamBool(2), impressora, preview, copias, false);
  else if (ParamBool(2))
    Dono().ImprimirPrimeiraNFe(impressora, preview, copias);
}

void TMetodoAdicionarNFeSEFAZ::Execute() {
  const std::string pasta = PastaLote(Param(1));
  CarregarTXT(NFe(), Param(0));
  Responder(AdicionarAoLote(NFe(), pasta));
}

void TMetodoLerNFe::Execute() {
  const std::string ini = Dono().GerarIniDaNFe(Param(0));
  // The INI text of the last note read, in the saving folder.
  vero::foundation::SalvarTextoArquivo(PathSalvar() + "NFe.ini", ini, true);
  Responder(cCRLF + ini);
}

void TMetodoVersao::Execute() { Responder(VERO_VERSAO); }

}  // namespace vero::monitor::nfe
