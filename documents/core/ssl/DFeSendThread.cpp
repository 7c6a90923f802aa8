#include "documents/core/ssl/DFeSendThread.h"

#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents {

struct TDFeSendThread::TEstado {
  mutable std::mutex Trava;
  std::string Resposta, Erro;
  bool EmEspera = true;
  bool Terminado = false;
  bool Abortado = false;
  std::unique_ptr<TDFeSSLHttpClass> Http;
  std::shared_ptr<std::mutex> SecaoHTTP;
  std::string ConteudoXML, URL, SoapAction, MimeType;
};

TDFeSendThread::TDFeSendThread(TDFeSSL* AOwner, const TDFeSSLHttpClass& AModelo,
                               std::shared_ptr<std::mutex> ASecaoHTTP, const std::string& AConteudoXML,
                               const std::string& AURL, const std::string& ASoapAction,
                               const std::string& AMimeType) {
  if (AOwner == nullptr || !ASecaoHTTP || AConteudoXML.empty() || AURL.empty())
    throw EVozuDFeException("TDFeSendThread, parâmetros inválidos");
  fEstado = std::make_shared<TEstado>();
  fEstado->Http = AModelo.NovaInstancia(*AOwner);
  fEstado->SecaoHTTP = std::move(ASecaoHTTP);
  fEstado->ConteudoXML = AConteudoXML;
  fEstado->URL = AURL;
  fEstado->SoapAction = ASoapAction;
  fEstado->MimeType = AMimeType;
  fThread = std::thread(&TDFeSendThread::Executar, fEstado);
}

TDFeSendThread::~TDFeSendThread() {
  if (!fThread.joinable()) return;
  if (Concluido())
    fThread.join();
  else
    Abortar();
}

void TDFeSendThread::Executar(const std::shared_ptr<TEstado>& AEstado) {
  TEstado& e = *AEstado;
  {
    std::lock_guard<std::mutex> trava(e.Trava);
    e.EmEspera = false;
    e.Resposta.clear();
    e.Erro.clear();
  }
  std::string resposta, erro;
  try {
    std::unique_lock<std::mutex> secao(*e.SecaoHTTP);
    bool abortado;
    {
      std::lock_guard<std::mutex> trava(e.Trava);
      abortado = e.Abortado;
    }
    // Given up while waiting for the section: the facade may be gone.
    if (!abortado) {
      e.Http->AoConfigurar = [&secao] {
        if (secao.owns_lock()) secao.unlock();
      };
      resposta = e.Http->Enviar(e.ConteudoXML, e.URL, e.SoapAction, e.MimeType, "", true);
    }
  } catch (const std::exception& ex) {
    erro = ex.what();
  }
  std::lock_guard<std::mutex> trava(e.Trava);
  e.Resposta = resposta;
  e.Erro = erro;
  e.EmEspera = true;
  e.Terminado = true;
}

bool TDFeSendThread::Concluido() const {
  std::lock_guard<std::mutex> trava(fEstado->Trava);
  return fEstado->Terminado || !fEstado->Resposta.empty() || !fEstado->Erro.empty();
}

std::string TDFeSendThread::Resposta() const {
  std::lock_guard<std::mutex> trava(fEstado->Trava);
  return fEstado->Resposta;
}

std::string TDFeSendThread::Erro() const {
  std::lock_guard<std::mutex> trava(fEstado->Trava);
  return fEstado->Erro;
}

bool TDFeSendThread::EmEspera() const {
  std::lock_guard<std::mutex> trava(fEstado->Trava);
  return fEstado->EmEspera;
}

void TDFeSendThread::Abortar() {
  {
    std::lock_guard<std::mutex> trava(fEstado->Trava);
    fEstado->Abortado = true;
    if (!fEstado->EmEspera) {
      fEstado->EmEspera = true;
      fEstado->Http->Abortar();
    }
  }
  if (fThread.joinable()) fThread.detach();
}

}  // namespace vero::documents
