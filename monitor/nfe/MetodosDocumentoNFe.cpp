#include "monitor/nfe/MetodosDocumentoNFe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/config/PortaPermitida.h"
#include "monitor/nfe/NFeRespostas.h"
#include "monitor/nfe/VozuCarregarNFe.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;

namespace {

// Only the given note: the list is emptied first.
void CarregarSomente(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto) {
  nfe.NotasFiscais().Clear();
  TVozuCarregarNFe carregar(nfe, texto, true);
}

// The general saving setting for the life of a step, given back also when
// the step fails.
class TSalvarDurante {
 public:
  TSalvarDurante(vero::documents::nfe::TVozuNFe& nfe, bool valor)
      : fGeral(nfe.Configuracoes().Geral()), fAnterior(fGeral.Salvar()) {
    fGeral.SetSalvar(valor);
  }
  ~TSalvarDurante() { fGeral.SetSalvar(fAnterior); }
  TSalvarDurante(const TSalvarDurante&) = delete;
  TSalvarDurante& operator=(const TSalvarDurante&) = delete;

 private:
  vero::documents::nfe::TGeralConfNFe& fGeral;
  bool fAnterior;
};

}  // namespace

void TMetodoAssinarNFe::Execute() {
  CarregarSomente(NFe(), Param(0));
  {
    // With saving off the note still goes to the configured saving folder.
    TSalvarDurante salvar(NFe(), true);
    NFe().NotasFiscais().Assinar();
  }
  auto& nota = NFe().NotasFiscais().Items(0);
  if (!nota.NomeArq().empty()) {
    Responder(nota.NomeArq());
    return;
  }
  std::string id = nota.NFe().infNFe.Id;
  if (vero::rtl::UpperCase(id.substr(0, 3)) == "NFE") id.erase(0, 3);
  Responder(vero::rtl::IncludeTrailingPathDelimiter(NFe().Configuracoes().Arquivos().GetPathNFe()) + id +
            "-nfe.xml");
}

void TMetodoValidarNFe::Execute() {
  CarregarSomente(NFe(), Param(0));
  NFe().NotasFiscais().Validar();
}

void TMetodoValidarRegrasNegocios::Execute() {
  CarregarSomente(NFe(), Param(0));
  std::string erros;
  NFe().NotasFiscais().ValidarRegrasdeNegocios(erros);
  if (!erros.empty()) throw Exception(erros);
}

void TMetodoNFeToTxt::Execute() {
  auto& notas = NFe().NotasFiscais();
  notas.Clear();
  TVozuCarregarNFe carregar(NFe(), Param(0), true);
  std::string arquivo = Param(1);
  // A note handed over as XML has no file whose name the TXT could take:
  // it goes to the saving folder's NFe.TXT, not to a hidden ".txt" here.
  if (arquivo.empty() && !notas.Items(0).NomeArq().empty())
    arquivo = vero::rtl::ChangeFileExt(notas.Items(0).NomeArq(), ".txt");
  if (arquivo.empty()) arquivo = PathSalvar() + "NFe.TXT";
  ValidarArquivoComando(arquivo, Config());
  notas.GravarTXT(arquivo);
  Responder(arquivo);
}

void TMetodoFileExists::Execute() {
  // Whether a name exists tells about the whole file system.
  if (!Config().VeroRevaruz.Comandos_Remotos) throw Exception("Comandos Remotos não são permitidos");
  if (!vero::rtl::FileExists(Param(0)))
    throw Exception("Arquivo " + vero::rtl::TrechoEntrada(Param(0)) + " não encontrado");
}

void TMetodoCertificadoDataVencimento::Execute() { Responder(vero::rtl::DateToStr(NFe().SSL().CertDataVenc())); }

void TMetodoGeraChave::Execute() {
  fUF = vero::rtl::StrToInt(vero::rtl::Trim(Param(0)));
  fCodigo = vero::rtl::StrToInt(vero::rtl::Trim(Param(1)));
  fModelo = vero::rtl::StrToInt(vero::rtl::Trim(Param(2)));
  fSerie = vero::rtl::StrToInt(vero::rtl::Trim(Param(3)));
  fNumero = vero::rtl::StrToInt(vero::rtl::Trim(Param(4)));
  fTpEmissao = vero::rtl::StrToInt(vero::rtl::Trim(Param(5)));
  fEmissao = vero::rtl::StrToDate(vero::rtl::Trim(Param(6)));
  fCNPJCPF = Param(7);
  Responder(vero::documents::MontarChaveAcesso(fUF, fEmissao, fCNPJCPF, fSerie, fNumero, fTpEmissao, fCodigo,
                                               fModelo));
}

void TMetodoEnviarNFe::Execute() {
  CarregarSomente(NFe(), Param(0));
  auto& notas = NFe().NotasFiscais();
  if (ParamBool(7)) {
    std::string erros;
    if (!notas.ValidarAssinatura(erros)) notas.GerarNFe();
  }
  if (ParamBool(2)) notas.Assinar();
  if (ParamBool(6)) notas.Validar();
  Dono().EnviarLote(ParamInt(1, 0) == 0 ? "1" : vero::rtl::IntToStr(ParamInt(1, 0)), ParamBool(5));
  const bool imprimir = ParamBool(3);
  if (!imprimir) return;
  // Only authorised notes are printed: of a synchronous sending the first,
  // of a batch each one its receipt answered for.
  auto imprimirNota = [&](vero::documents::nfe::NotaFiscal& nota) {
    if (!nota.Confirmada()) return;
    Dono().DoConfiguraDANFe(false, "");
    Dono().DoAntesDeImprimir(false);
    try {
      nota.Imprimir();
    } catch (...) {
      Dono().DoDepoisDeImprimir();
      throw;
    }
    Dono().DoDepoisDeImprimir();
  };
  if (NFe().WebServices().Enviar().Recibo().empty()) {
    imprimirNota(notas.Items(0));
    return;
  }
  const auto& protocolos = NFe().WebServices().Retorno().Retorno().ProtDFe;
  for (int i = 0; i < protocolos.Count(); ++i)
    for (int j = 0; j < notas.Count(); ++j)
      if (notas.Items(j).NFe().infNFe.Id == "NFe" + protocolos.Items(i).chDFe) {
        imprimirNota(notas.Items(j));
        break;
      }
}

}  // namespace vero::monitor::nfe
