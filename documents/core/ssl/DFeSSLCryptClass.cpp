/*
 * Chooses where a digital certificate comes from, loads it on first need and answers questions
 * about it. A file or a download is turned into bytes held by the SSL facade and then goes through
 * CarregarCertificadoDeDadosPFX, so the sources share one decoding step. That step, hashing and
 * the certificate store just throw here, naming the class. The getters read fDadosCertificado and
 * start a load when it has no serial number; fCertificadoLido tells whether a full load has
 * succeeded.
 */
#include "documents/core/ssl/DFeSSLCryptClass.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

using vero::rtl::Format;

namespace {

// Being noreturn, it can be the whole body of a function that has a result type.
[[noreturn]] void NaoSuportado(std::string_view AOperacao, std::string_view AClasse) {
  throw EVozuDFeException("\"" + std::string(AOperacao) + "\" não suportado em: " + std::string(AClasse));
}

// Turns the runtime's exceptions into EVozuDFeException, so callers deal with one type. The open
// error is caught first to get its own message.
std::string LerArquivoInteiro(const std::string& ANome) {
  try {
    return vero::rtl::LerArquivoComum(ANome);
  } catch (const vero::rtl::EFOpenError&) {
    throw EVozuDFeException("Arquivo: " + ANome + " não encontrado");
  } catch (const vero::rtl::Exception& e) {
    throw EVozuDFeException(e.what());
  }
}

// A TDateTime counts days, with the time as its fraction. The floor drops the time, so dates
// compare by calendar day: 45000.75 gives 45000.
int64_t NumeroDoDia(vero::rtl::TDateTime AData) { return static_cast<int64_t>(std::floor(AData)); }

// Restores a setting on every way out.
class TRestaurarUseCertificateHTTP {
 public:
  // The old value is read here, so the guard must be created before the setting is changed.
  explicit TRestaurarUseCertificateHTTP(TDFeSSL& ASSL) : fSSL(ASSL), fValor(ASSL.UseCertificateHTTP()) {}
  ~TRestaurarUseCertificateHTTP() { fSSL.SetUseCertificateHTTP(fValor); }

 private:
  TDFeSSL& fSSL;
  bool fValor;
};

}  // namespace

TDFeSSLCryptClass::TDFeSSLCryptClass(TDFeSSL& AOwner) : FpDFeSSL(AOwner) {}

TDFeSSLCryptClass::~TDFeSSLCryptClass() = default;

// There is no certificate context at this level, so callers must be ready for null.
x509_st* TDFeSSLCryptClass::ObterCertContext() { return nullptr; }

std::string TDFeSSLCryptClass::ObterCertPFXData() { return FpDFeSSL.DadosPFX(); }

void TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX() {
  const std::string arquivo = FpDFeSSL.ArquivoPFX();
  if (!vero::rtl::FileExists(arquivo)) throw EVozuDFeException("Arquivo: " + arquivo + " não encontrado");
  // From here on the facade holds the certificate as its bytes.
  FpDFeSSL.SetDadosPFX(LerArquivoInteiro(arquivo));
  CarregarCertificadoDeDadosPFX();
}

void TDFeSSLCryptClass::CarregarCertificadoDeURLPFX() {
  const std::string arquivo = FpDFeSSL.ArquivoPFX();
  const std::string url = FpDFeSSL.URLPFX();

  // A certificate with its key must not travel in clear, nor be taken from
  // whoever answers on the way.
  if (!vero::rtl::SameText(vero::rtl::Copy(url, 1, 8), "https://"))
    throw EVozuDFeException(Format("Certificado de %s não baixado: o endereço deve usar HTTPS", {url}));

  // Stays empty when there is no stored file, and the later CNPJ comparison is then skipped.
  std::string cnpjAnterior;
  bool cacheValido = false;
  if (!arquivo.empty() && vero::rtl::FileExists(arquivo)) {
    // The stored file is loaded before its age is judged, because the expiry date and CNPJ come
    // from the certificate itself. If it is good enough, it is already loaded when the method
    // returns.
    CarregarCertificadoDeArquivoPFX();
    LerInformacoesCertificado();
    cnpjAnterior = fDadosCertificado.CNPJ();
    const int64_t hoje = NumeroDoDia(vero::rtl::Date());
    // The stored copy is kept with more than 15 days left, or when the file is dated today or
    // later. With 10 days left, a file from yesterday leads to a download, while one from today is
    // used as it is.
    cacheValido = NumeroDoDia(fDadosCertificado.DataVenc()) - hoje > 15 ||
                  NumeroDoDia(vero::rtl::FileAge(arquivo)) >= hoje;
  }
  if (cacheValido) return;

  std::string baixado;
  {
    // The certificate is what is being fetched, so the request goes out without one. The block
    // ends right after the download, which restores the caller's setting even when HTTPGet or the
    // status check throws.
    TRestaurarUseCertificateHTTP restaurar(FpDFeSSL);
    FpDFeSSL.SetUseCertificateHTTP(false);
    baixado = FpDFeSSL.HTTPGet(url);
    const int32_t status = FpDFeSSL.HTTPResultCode();
    if (status < 200 || status > 202)
      throw EVozuDFeException(Format("Http erro %d, baixando Certificado de %s", {status, url}));
  }
  if (baixado.empty()) throw EVozuDFeException(Format("Certificado obtido de %s é inválido", {url}));

  FpDFeSSL.SetDadosPFX(baixado);
  try {
    // Clears the data of the stored certificate before the new bytes are loaded. Its CNPJ was
    // copied earlier because this wipes it.
    DescarregarCertificado();
    CarregarCertificadoDeDadosPFX();
  } catch (const std::exception&) {
    throw EVozuDFeException(Format("Certificado obtido de %s é inválido", {url}));
  }

  if (!cnpjAnterior.empty() && fDadosCertificado.CNPJ() != cnpjAnterior)
    throw EVozuDFeException(Format("CNPJ do Certificado obtido de %s é diferente do CNPJ atual", {url}));

  if (!arquivo.empty()) {
    // Written last, so a download that is refused or cannot be loaded leaves the previous file in
    // place.
    vero::rtl::ReplaceFile(arquivo, baixado);
  }
}

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX() {
  throw EVozuDFeException("\"CarregarCertificadoDeDadosPFX\" não implementado em: " + std::string(ClassName()));
}

void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie() {
  NaoSuportado("CarregarCertificadoDeNumeroSerie", ClassName());
}

// Does nothing here, but CarregarCertificado calls it after every successful load, so it must not
// throw merely for lack of details.
void TDFeSSLCryptClass::LerInformacoesCertificado() {}

// Empties the data but leaves fCertificadoLido alone; DescarregarCertificado resets both.
void TDFeSSLCryptClass::Clear() {
  fDadosCertificado.Clear();
  fListaCertificados.Clear();
}

std::string TDFeSSLCryptClass::Versao() { return {}; }

std::string TDFeSSLCryptClass::CalcHash(std::istream&, TSSLDgst, bool) { NaoSuportado("CalcHash", ClassName()); }

// Hashes come back in the order of the texts. An exception on one text loses the whole batch, and
// an empty list gives an empty result without calling CalcHash.
std::vector<std::string> TDFeSSLCryptClass::CalcHashes(const std::vector<std::string>& ATextos, TSSLDgst ADigest,
                                                       bool ASign) {
  std::vector<std::string> saida;
  saida.reserve(ATextos.size());
  for (const std::string& texto : ATextos) {
    std::istringstream stream(texto);
    saida.push_back(CalcHash(stream, ADigest, ASign));
  }
  return saida;
}

bool TDFeSSLCryptClass::ValidarHash(std::istream&, TSSLDgst, const std::string&, bool) {
  NaoSuportado("ValidarHash", ClassName());
}

// With the flag down, the next CarregarCertificadoSeNecessario loads again.
void TDFeSSLCryptClass::DescarregarCertificado() {
  Clear();
  fCertificadoLido = false;
}

std::string TDFeSSLCryptClass::SelecionarCertificado() { NaoSuportado("SelecionarCertificado", ClassName()); }

void TDFeSSLCryptClass::LerCertificadosStore() { NaoSuportado("LerCertificadosStore", ClassName()); }

bool TDFeSSLCryptClass::CarregarCertificadoPublico(const std::string&) {
  NaoSuportado("CarregarCertificadoPublico", ClassName());
}

// The first source set wins: URL, bytes, file, then serial number. Loading from a file also stores
// its bytes in the facade, so while they stay there a second call uses them and does not read the
// file again.
void TDFeSSLCryptClass::CarregarCertificado() {
  DescarregarCertificado();
  Clear();
  if (!FpDFeSSL.URLPFX().empty())
    CarregarCertificadoDeURLPFX();
  else if (!FpDFeSSL.DadosPFX().empty())
    CarregarCertificadoDeDadosPFX();
  else if (!FpDFeSSL.ArquivoPFX().empty())
    CarregarCertificadoDeArquivoPFX();
  else if (!FpDFeSSL.NumeroSerie().empty())
    CarregarCertificadoDeNumeroSerie();
  else
    throw EVozuDFeException("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  LerInformacoesCertificado();
  // Set after everything else, so a load that throws leaves it false and the next request tries
  // again.
  fCertificadoLido = true;
}

void TDFeSSLCryptClass::CarregarCertificadoSeNecessario() {
  if (!fCertificadoLido) CarregarCertificado();
}

// Details already filled in are used without a load. If a loaded certificate has no serial number,
// the flag keeps each getter from loading it again.
void TDFeSSLCryptClass::CarregarSeSemNumeroSerie() {
  if (fDadosCertificado.NumeroSerie().empty()) CarregarCertificadoSeNecessario();
}

// Like the other getters below, it may load the certificate, so it can be slow or throw when no
// source is set or the load fails.
vero::rtl::TDateTime TDFeSSLCryptClass::CertDataVenc() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.DataVenc();
}

std::string TDFeSSLCryptClass::CertNumeroSerie() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.NumeroSerie();
}

std::string TDFeSSLCryptClass::CertRazaoSocial() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.RazaoSocial();
}

std::string TDFeSSLCryptClass::CertCNPJ() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.CNPJ();
}

std::string TDFeSSLCryptClass::CertSubjectName() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.SubjectName();
}

std::string TDFeSSLCryptClass::CertIssuerName() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.IssuerName();
}

std::string TDFeSSLCryptClass::CertCertificadora() {
  CarregarSeSemNumeroSerie();
  return fDadosCertificado.Certificadora();
}

}  // namespace vero::documents
