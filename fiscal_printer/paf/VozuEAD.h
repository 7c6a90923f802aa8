#pragma once
// EAD signatures of the PAF-ECF files: "EAD" and the RSA signature (PKCS#1
// v1.5 over MD5) of everything before it, in upper-case hexadecimal, as the
// file's last line. Also the software house's key pair: generation, the
// public key from the private one, and the modulus and exponent as the
// small XML the PAF rules ask for.
//
// A key text is a PEM block, or an XML fragment with "modulo" and
// "expoente_publico" in hexadecimal (a text holding "<modulo>").

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "foundation/base/VozuComponent.h"
#include "foundation/base/VozuException.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"

namespace vero::fiscal_printer {

class EVozuEADException : public vero::foundation::EVozuException {
 public:
  using EVozuException::EVozuException;
};

using TVozuEADGetChave = std::function<void(std::string& Chave)>;
using TVozuEADOnProgress = std::function<void(int64_t PosByte, int64_t TotalSize)>;
// Offered by the writers of signed files so that the host signs in their place.
using TVozuEADCalc = std::function<void(const std::string& Arquivo)>;

// The digests by their OpenSSL names; MD5 makes the EAD.
using TSSLDgst = vero::foundation::TVozuOpenSSLAlgorithm;

// The installation's private key (PEM), used when OnGetChavePrivada gives
// none. Set once at start-up.
void SetChavePrivadaPadrao(const std::string& AChave);
std::string ChavePrivadaPadrao();

class TVozuEAD : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuEAD(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuEAD() override;

  // Block size of the hashing reads; at least 1024.
  int32_t BufferSize() const { return fBufferSize; }
  void SetBufferSize(int32_t AValor);

  TVozuEADGetChave OnGetChavePrivada;
  TVozuEADGetChave OnGetChavePublica;
  TVozuEADOnProgress OnProgress;

  // A new 1024-bit pair, exponent 65537: ChavePRI in PKCS#1 PEM, ChavePUB in
  // SubjectPublicKeyInfo PEM. The new key stays loaded.
  void GerarChaves(std::string& ChavePUB, std::string& ChavePRI);
  std::string CalcularChavePublica();
  // Hexadecimal, upper case, no leading zeros.
  void CalcularModuloExpoente(std::string& Modulo, std::string& Expoente);
  std::string MontarXMLeECFc(const std::string& NomeSH);
  // Writes Path/NomeSH.xml; NomeSH must be a bare file name.
  bool GravarXMLeECFc(const std::string& NomeSH, const std::string& Path);

  // The signature of the whole file in hexadecimal, without "EAD".
  std::string CalcularEADArquivo(const std::string& NomeArquivo);
  std::string CalcularEAD(std::istream& Stream);
  // Saida 0: hexadecimal; 1: Base64; 2: the bytes.
  std::string CalcularHash(std::istream& Stream, TSSLDgst Dgst, int Saida = 0, bool Assinar = false);
  // Appends "EAD..." (after a CR LF when the file does not end with a line
  // break) and answers it.
  std::string AssinarArquivoComEAD(const std::string& NomeArquivo, bool RemoverEAD = false);

  // The file's last line when it is "EAD" and hexadecimal digits, followed
  // by the line breaks after it; empty otherwise.
  std::string LerEAD(std::istream& Stream);
  // Cuts the line LerEAD finds and answers it.
  std::string RemoveEADArquivo(const std::string& NomeArquivo);

  void LerChavePrivada();
  void LerChavePublica();
  void LerChave(const std::string& Chave, bool Privada);
  void CarregarChaveModuloExpoente(const std::string& Modulo, const std::string& Expoente);
  void LiberarChave();
  bool TemChave() const { return static_cast<bool>(fChave); }

 private:
  void LerChaveTexto(const std::string& AChave, bool Privada);

  int32_t fBufferSize = 32768;
  std::unique_ptr<evp_pkey_st, vero::foundation::TEVPPKeyFree> fChave;
};

}  // namespace vero::fiscal_printer
