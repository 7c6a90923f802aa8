#pragma once
// The Epson wire protocol: the command frame, the answer frame and the
// return-code texts. Frames are STX, sequence, FS-separated fields, ETX and
// a four-digit hexadecimal sum; bytes that would break the frame travel
// behind ESC.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

// Sum of all bytes modulo 65536 as four upper-case hexadecimal digits.
std::string EpsonCheckSum(const std::string& Dados);
// ESC before STX, ETX and 0x1A..0x1F.
std::string InsertEsc(const std::string& Campo);
// Drops the ESC in front of one of those bytes; the byte stays as data.
std::string RemoveEsc(const std::string& Campo);
// Doubles every backslash of a path that has no double backslash yet.
std::string AjustarPathParaDLL(const std::string& APath);
// Text of a return code (class, detail); empty means no error text.
std::string DescricaoRetornoEpson(uint8_t Byte1, uint8_t Byte2);

class TVozuECFClass;

// Print attributes the text tags switch; each driver object keeps its own,
// so that two components never share them.
struct TEpsonTags {
  bool Negrito = false;
  bool Expandido = false;
  bool Sublinhado = false;
};

// ESC and the whole new attribute set for "<n>", "</n>", "<e>", "</e>",
// "<s>", "</s>"; any other tag gives nothing. AECFClass tells how the
// printer is reached (through the maker's library, 0 is sent as 32).
std::string EpsonTraduzirTag(const std::string& ATag, TVozuECFClass& AECFClass, TEpsonTags& ATags);
// Barcodes and QR code; AEscECF: the caller is an ESC/ECF driver, whose
// CODE128 needs the "{B" set and whose barcodes end with a zero byte.
std::string EpsonTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, TVozuECFClass& AECFClass,
                                  bool AEscECF = false);

class TVozuECFEpsonComando {
 public:
  // Advances the sequence, clears parameters and extension.
  void SetComando(const std::string& Valor);
  void SetExtensao(const std::string& Valor);
  const std::string& Comando() const { return FComando; }
  const std::string& Extensao() const { return FExtensao; }

  void AddParamString(const std::string& Valor);
  void AddParamInteger(int64_t Valor);
  void AddParamDouble(double Valor, int32_t Decimais);
  void AddParamBool(bool Valor);
  // 'H' or 'T': the time "hhnnss"; any other letter: the date "ddmmyyyy".
  void AddParamDateTime(vero::rtl::TDateTime Valor, char Tipo);

  std::string FrameEnvio() const;
  // The text form the maker's library takes: hexadecimal code and
  // extension and the parameters, joined by "|" ("|" inside becomes "/").
  std::string FrameEnvioDLL() const;

  std::vector<std::string> Params;
  uint8_t Seq = 0x81;
  int32_t TimeOut = 0;

 private:
  std::string FComando;
  std::string FExtensao = std::string(2, '\0');
};

class TVozuECFEpsonResposta {
 public:
  // Parses the frame; an empty text only resets the fields.
  void SetResposta(const std::string& Valor);
  const std::string& Resposta() const { return FResposta; }
  std::string DescRetorno() const;

  bool ConfereCheckSum = true;
  uint8_t Seq = 0;
  int32_t StatusImpressora = 0;
  int32_t StatusFiscal = 0;
  std::string Retorno;
  std::string CheckSum;
  std::vector<std::string> Params;

 private:
  std::string FResposta;
};

}  // namespace vero::fiscal_printer
