#pragma once
// The boleto component: the assignor, the bank facade, the settings, the
// titles and the web-service answers, and the single entry point for
// remittance and return files, the standard instruction texts, printing
// through a linked engine and the bank web services.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "boleto/core/VidoZizaveConfiguracoes.h"
#include "boleto/core/VidoZizaveRetornoWS.h"
#include "boleto/core/VidoZizaveTipos.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuCedente.h"
#include "boleto/core/VozuTipoOcorrencia.h"
#include "boleto/core/VozuTitulo.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/DateTime.h"

namespace vero::services {
class TVozuMail;
}

namespace vero::boleto {

class TZovoVidadaVOClass;

using TVozuWebServiceOnAutenticar = std::function<void(std::string& AToken, TDateTime& AValidadeToken)>;
using TVozuWebServiceOnDepoisAutenticar =
    std::function<void(const std::string& AToken, TDateTime AValidadeToken)>;
using TNotifyEvent = std::function<void(vero::rtl::TComponent* Sender)>;
class TVidoZizave;
// Makes the dispatcher of the bank web services; the web-service layer
// sits above the core, so the program installs it.
using TFabricaWebService = std::function<std::unique_ptr<TVozuWebService>(TVidoZizave* ABoleto)>;

class TVidoZizave : public vero::foundation::TVozuComponent {
 public:
  explicit TVidoZizave(vero::rtl::TComponent* owner = nullptr);
  ~TVidoZizave() override;

  bool Homologacao = false;
  std::string PrefixArqRemessa, NomeArqRemessa, DirArqRemessa, NomeArqRetorno, DirArqRetorno;
  int32_t NumeroArquivo = 0;
  TDateTime DataArquivo = 0;
  TDateTime DataCreditoLanc = 0;
  bool LeCedenteRetorno = false;
  TVozuLayoutRemessa LayoutRemessa = TVozuLayoutRemessa::c400;
  bool ImprimirMensagemPadrao = true;
  bool RemoveAcentosArqRemessa = false;
  bool LerNossoNumeroCompleto = false;
  std::string KeySoftwareHouse;
  TVozuWebServiceOnAutenticar OnAntesAutenticar;
  TVozuWebServiceOnDepoisAutenticar OnDepoisAutenticar;
  TVozuWebServiceOnAutenticar OnPrecisaAutenticar;
  TNotifyEvent OnQuandoAlterarBanco;
  TFabricaWebService FabricaWebService;

  TVozuBanco* Banco() const { return fBanco.get(); }
  TVozuCedente* Cedente() const { return fCedente.get(); }
  TConfiguracoes* Configuracoes() const { return fConfiguracoes.get(); }
  TListadeBoletos* ListadeBoletos() const { return fListadeBoletos.get(); }
  TListaVidoZizaveRetornoWS* ListaRetornoWeb() const { return fListaRetornoWeb.get(); }

  TZovoVidadaVOClass* ZovoVidadaVO() const { return fZovoVidadaVO; }
  // Kept two-way with the engine's VidoZizave.
  void SetZovoVidadaVO(TZovoVidadaVOClass* value);

  vero::services::TVozuMail* MAIL() const { return fMAIL; }
  void SetMAIL(vero::services::TVozuMail* value);

  // Lists.
  TVozuTitulo* CriarTituloNaLista();
  TVidoZizaveRetornoWS* CriarRetornoWebNaLista();
  int QuantidadeTitulos() const { return fListadeBoletos->Count(); }
  TVidoZizaveRetornoWS* RetornoWebDoTitulo(int index) const;

  // The bank's required-data checks, in order; the first failure raises.
  void ValidarDadosObrigatorios();

  // Printing through the linked engine; raises without one.
  void ExigirEngine() const;
  void Imprimir();
  void Imprimir(int index);
  std::string GerarPDF();
  std::string GerarPDF(int index);
  void GerarHTML();

  // Mail: the PDF (or HTML) of the titles and the extra files, to the
  // addresses in Para (separated by ";" or ",").
  void EnviarEmail(const std::string& Para, const std::string& Assunto, const std::vector<std::string>* Mensagem,
                   bool EnviaPDF, const std::vector<std::string>* CC = nullptr,
                   const std::vector<std::string>* Anexos = nullptr,
                   const std::vector<std::string>* ResponderA = nullptr,
                   const std::vector<std::string>* BCC = nullptr);

  // Web services.
  bool EnviarBoleto();
  bool GerarToken(std::string& AToken, TDateTime& AValidadeToken);

  // The working set as INI text (or the name of a file holding it); true
  // when anything but the switches and log settings was taken. Titles are
  // added to the list.
  bool LerTextoIni(const std::string& AIniBoletos);
  // The return INI, written to ADir/ANomeArquivo ("Retorno.ini" when empty)
  // unless both are empty; returns its text.
  std::string GravarRetornoIni(const std::string& ADir, const std::string& ANomeArquivo, bool ASomenteDados = false);

  // Remittance and return files.
  std::string GerarRemessa(int NumeroRemessa);
  std::string GerarRemessaStream(int NumeroRemessa, std::ostream& stream);
  void LerRetorno();
  void LerRetorno(std::istream& stream);
  TVozuTipoCobranca ObterTipoCobranca(int ANumeroBanco, const std::string& ACodigoComplementar = "");

  // The standard instruction lines of a title.
  void MontarMensagensPadrao(TVozuTitulo* titulo, std::vector<std::string>& mensagem);
  std::string TextoProtesto(TVozuTitulo* titulo) const;
  std::string TextoNegativacao(TVozuTitulo* titulo) const;
  std::string TextoAbatimento(TVozuTitulo* titulo) const;
  std::string TextoDesconto(TVozuTitulo* titulo, TVozuTipoDesconto tipo, Currency valor, TDateTime data) const;
  std::string TextoJuros(TVozuTitulo* titulo) const;
  std::string TextoMulta(TVozuTitulo* titulo) const;
  std::string TextoNaoReceber(TVozuTitulo* titulo) const;
  static Currency ValorPercentualDocumento(Currency percentual, Currency valorDocumento);

 protected:
  void Notification(vero::rtl::TComponent* component, vero::rtl::TOperation operation) override;
  // The web-service dispatcher: FabricaWebService's, or the holder whose
  // Enviar refuses.
  virtual std::unique_ptr<TVozuWebService> CriarWebService();

 private:
  void LerRetornoLinhas(std::vector<std::string>& linhas, const std::string& nome);

  std::unique_ptr<TListadeBoletos> fListadeBoletos;
  std::unique_ptr<TListaVidoZizaveRetornoWS> fListaRetornoWeb;
  std::unique_ptr<TVozuBanco> fBanco;
  std::unique_ptr<TVozuCedente> fCedente;
  std::unique_ptr<TConfiguracoes> fConfiguracoes;
  TZovoVidadaVOClass* fZovoVidadaVO = nullptr;
  vero::services::TVozuMail* fMAIL = nullptr;
};

}  // namespace vero::boleto
