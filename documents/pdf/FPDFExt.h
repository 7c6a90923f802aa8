#pragma once
// The writer as the boleto printer uses it: Interleaved 2 of 5 barcodes, QR
// codes drawn as squares, rotation, images from HTTPS addresses, layers,
// header and footer events and the standard security handler (40-bit RC4).

#include <array>
#include <functional>
#include <set>

#include "documents/pdf/FPDF.h"

namespace vero::documents::pdf {

struct TFPDFLayer {
  std::string Name;
  bool Visible = true;
  int32_t n = 0;
};

using TFPDF2DMatrix = std::vector<std::vector<uint8_t>>;

enum class TFPDFPermission { prCopy, prPrint, prModify, prAnnotForms };
using TFPDFPermissions = std::set<TFPDFPermission>;

class TFPDFExt : public TFPDF {
 public:
  using TFPDF::TFPDF;

  std::function<void(TFPDFExt&)> OnFooter;
  std::function<void(TFPDFExt&)> OnHeader;
  std::string ProxyHost, ProxyPass, ProxyPort, ProxyUser;
  // Images named by an address are fetched only when allowed, only over
  // HTTPS, and within this many milliseconds.
  bool AllowURLImages = false;
  int32_t URLImageTimeout = 15000;

  void Rotate(double AAngle, double x = -1, double y = -1);
  void CodeI25(const std::string& ACode, double x, double y, double AHeight = 0, double ABaseWidth = 0);
  // Code 128 set C of an even number of digits; answers the width drawn.
  double Code128C(const std::string& ADigits, double x, double y, double AHeight = 0, double AModule = 0);
  // Dashes of ABlack drawn and AWhite left out; both 0: solid lines again.
  void SetDash(double ABlack = 0, double AWhite = 0);
  double QRCode(double x, double y, const std::string& AText, double AModuleSize = 0.5, uint8_t AEncoding = 0);
  void SetProtection(const TFPDFPermissions& APermissions, const std::string& AUserPass = "",
                     const std::string& AOwnerPass = "");
  void EndLayer();
  static std::string CreateUniqID();
  static std::string _md5_16(const std::string& s);
  std::string _objectkey(int32_t n) const;
  std::string RC4(const std::string& AKey, const std::string& AData);

  void Image(const std::string& AFile, double x = -9999, double y = -9999, double w = 0, double h = 0,
             const std::string& ALink = "") override;

  double GetAngle() const { return FAngle; }
  bool GetEncrypted() const { return FEncrypted; }
  int32_t GetPValue() const { return FPValue; }
  const std::string& GetOValue() const { return FOValue; }
  const std::string& GetUValue() const { return FUValue; }
  const std::string& GetEncryptionKey() const { return FEncryptionKey; }

 protected:
  void _endpage() override;
  std::string _textstring(const std::string& s) override;
  void _putstream(const std::string& AData) override;
  void _putresourcedict() override;
  void _putresources() override;
  void _putcatalog() override;
  void _puttrailer() override;
  void _enddoc() override;
  void _initialize() override;
  void Header() override;
  void Footer() override;

  std::string _Ovalue(const std::string& AUserPass, const std::string& AOwnerPass);
  std::string _Uvalue();
  void _generateencryptionkey(const std::string& AUserPass, const std::string& AOwnerPass, int32_t p);
  void _putlayers();
  void _putencryption();
  // Downloads the address into the stream; virtual so tests can stand in
  // for the network.
  virtual void _getfromurl(const std::string& AURL, std::ostream& AStream);
  void _drawqrcode(const TFPDF2DMatrix& AMatrix, double x, double y, double AModuleSize);

  double FAngle = 0;
  std::vector<TFPDFLayer> FLayers;
  int32_t FCurrentLayer = -1;
  bool FOpenLayerPane = false;
  bool FEncrypted = false;
  std::string FPadding;
  std::string FEncryptionKey;
  std::string FUValue, FOValue;
  int32_t FPValue = 0;
  int32_t FEncObjNumber = 0;
  std::string FLastRC4Key;
  std::array<uint8_t, 256> FLastRC4State{};
};

class TFPDFScripts {
 public:
  explicit TFPDFScripts(TFPDF& AWriter) : FWriter(AWriter) {}
  virtual ~TFPDFScripts() = default;

 protected:
  TFPDF& FWriter;
};

class TFPDFScriptCodeI25 : public TFPDFScripts {
 public:
  using TFPDFScripts::TFPDFScripts;
  void Code(const std::string& ACode, double x, double y, double AHeight, double ABaseWidth);
};

// The subclass the boleto printer creates: cell text arrives in the
// system's native encoding (UTF-8) and is converted once to Windows-1252.
class TVozuFPDFExt : public TFPDFExt {
 public:
  using TFPDFExt::TFPDFExt;
  void Cell(double w, double h = 0, const std::string& txt = "", const std::string& border = "0", int ln = 0,
            const std::string& align = "", bool fill = false, const std::string& link = "") override;
};

}  // namespace vero::documents::pdf
