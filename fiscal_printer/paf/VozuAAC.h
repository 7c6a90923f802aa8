#pragma once
// The PAF-ECF auxiliary file (AAC): the identification of the software house
// and the application, the authorised printers with their last grand total
// and the host's free lines, as an INI text with a CRC-16 line, enciphered
// through the host's events or, by default, with StrCrypt under the host's
// key. Every write goes through a temporary file renamed over the old one,
// which stays as the ".bak".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fiscal_printer/paf/VozuECFIdentificacaoPAF.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer {

class EVozuAAC : public vero::foundation::EVozuException {
 public:
  using EVozuException::EVozuException;
};
class EVozuAAC_ArqNaoEncontrado : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};
class EVozuAAC_SemNomeArquivo : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};
class EVozuAAC_SemChave : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};
class EVozuAAC_SemResposta : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};
class EVozuAAC_ArquivoInvalido : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};
class EVozuAAC_NumSerieNaoEncontrado : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};
class EVozuAAC_ValorGTInvalido : public EVozuAAC {
  using EVozuAAC::EVozuAAC;
};

class TVozuAAC;

using TVozuAACOnCrypt = std::function<void(const std::string& ConteudoArquivo, std::string& Resposta)>;
using TVozuAACOnDeCrypt = std::function<void(const std::string& ConteudoCriptografado, std::string& Resposta)>;
using TVozuAACGetChave = std::function<void(std::string& Chave)>;
using TVozuAACAntesArquivo = std::function<void(bool& Continua)>;
using TVozuAACNotify = std::function<void(TVozuAAC& Sender)>;
using TVozuAACOnVerificarRecomporValorGT = std::function<void(const std::string& NumSerie, double& ValorGT)>;
using TVozuAACOnVerificarRecomporNumSerie =
    std::function<void(const std::string& NumSerie, double ValorGT, int32_t& CRO, int32_t& CNI)>;

class TVozuAAC : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuAAC(vero::rtl::TComponent* AOwner = nullptr);

  // A bare name (no '/' or '\') lives in the program's folder.
  const std::string& NomeArquivoAux() const { return fNomeArquivoAux; }
  void SetNomeArquivoAux(const std::string& AValor);
  const std::string& NomeCompleto() const { return fNomeCompleto; }
  // NomeCompleto with the extension ".bak".
  std::string NomeArquivoBAK() const;
  // The file's modification time at the last good read or write; 0 when it
  // was never read or was found invalid.
  vero::rtl::TDateTime DtHrArquivo() const { return fDtHrArquivo; }

  bool CriarBAK = true;
  bool EfetuarFlush = true;
  bool GravarDadosSH = true;
  bool GravarDadosPAF = true;
  // When false, a grand-total update keeps only the printer it updated.
  bool GravarTodosECFs = true;
  bool GravarConfigApp = true;
  std::string ArqLOG;

  TVozuECFIdentificacaoPAF& IdentPAF() { return fIdentPAF; }
  const vero::rtl::TStringList& Params() const { return fParams; }
  vero::rtl::TStringList& Params() { return fParams; }
  void SetParams(const vero::rtl::TStringList& AValor);

  TVozuAACOnCrypt OnCrypt;
  TVozuAACOnDeCrypt OnDeCrypt;
  TVozuAACGetChave OnGetChave;
  TVozuAACAntesArquivo OnAntesAbrirArquivo;
  TVozuAACNotify OnDepoisAbrirArquivo;
  TVozuAACAntesArquivo OnAntesGravarArquivo;
  TVozuAACNotify OnDepoisGravarArquivo;
  TVozuAACOnVerificarRecomporValorGT VerificarRecomporValorGT;
  TVozuAACOnVerificarRecomporNumSerie VerificarRecomporNumSerie;

  void AbrirArquivo();
  void GravarArqRegistro();
  // Reads the file again when it was never read well or changed on disk.
  void VerificarRecarregarArquivo();
  TVozuAACECF* AchaECF(const std::string& NumSerie);
  int32_t AchaIndiceECF(const std::string& NumSerie);
  // 0: registered with this total; -1: not registered; -2: the totals
  // differ, and ValorGT then holds the stored one.
  int32_t VerificarGTECF(const std::string& NumSerie, double& ValorGT);
  void AtualizarGTECF(const std::string& NumSerie, double ValorGT);

  std::string GetChave();
  std::string Criptografar(const std::string& Dados);
  std::string DesCriptografar(const std::string& Dados);
  void GravaLog(const std::string& ATexto);

  // The plain text the file holds before enciphering: the INI sections and
  // the "CRC:" line.
  std::string MontarTextoArquivo();

 private:
  std::string fNomeArquivoAux;
  std::string fNomeCompleto;
  vero::rtl::TDateTime fDtHrArquivo = 0;
  TVozuECFIdentificacaoPAF fIdentPAF;
  vero::rtl::TStringList fParams;
};

}  // namespace vero::fiscal_printer
