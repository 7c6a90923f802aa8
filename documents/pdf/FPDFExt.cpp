#include "documents/pdf/FPDFExt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <numbers>
#include <sstream>

#include "documents/pdf/FPDFBarcodes.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/qr/DelphiZXingQRCode.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::pdf {

namespace {

// The password padding of the standard security handler.
const std::string kPadding(
    "\x28\xBF\x4E\x5E\x4E\x75\x8A\x41\x64\x00\x4E\x56\xFF\xFA\x01\x08"
    "\x2E\x2E\x00\xB6\xD0\x68\x3E\x80\x2F\x0C\xA9\xFE\x64\x53\x69\x7A",
    32);

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// ---- barcode ----

void TFPDFScriptCodeI25::Code(const std::string& ACode, double x, double y, double AHeight, double ABaseWidth) {
  if (AHeight == 0) AHeight = 8;
  if (ABaseWidth == 0) ABaseWidth = 0.5;
  const double wide = ABaseWidth;
  const double narrow = ABaseWidth / 3;
  const std::vector<int> widths = I25Widths(ACode);
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const double width = widths[k] == 1 ? narrow : wide;
    if (k % 2 == 0) FWriter.Rect(x, y, width, AHeight, "F");
    x += width;
  }
}

void TFPDFExt::CodeI25(const std::string& ACode, double x, double y, double AHeight, double ABaseWidth) {
  TFPDFScriptCodeI25 script(*this);
  script.Code(ACode, x, y, AHeight, ABaseWidth);
}

double TFPDFExt::Code128C(const std::string& ADigits, double x, double y, double AHeight, double AModule) {
  if (AHeight == 0) AHeight = 8;
  if (AModule == 0) AModule = 0.25;
  const std::vector<int> widths = Code128CWidths(ADigits);
  const double start = x;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const double width = widths[k] * AModule;
    if (k % 2 == 0) Rect(x, y, width, AHeight, "F");
    x += width;
  }
  return x - start;
}

void TFPDFExt::SetDash(double ABlack, double AWhite) {
  if (ABlack > 0 || AWhite > 0)
    _out("[" + FormatFixed(ABlack * Fk, 3) + " " + FormatFixed(AWhite * Fk, 3) + "] 0 d");
  else
    _out("[] 0 d");
}

// ---- rotation ----

void TFPDFExt::Rotate(double AAngle, double x, double y) {
  if (x == -1) x = Fx;
  if (y == -1) y = Fy;
  if (FAngle != 0) _out("Q");
  FAngle = AAngle;
  if (AAngle != 0) {
    const double a = AAngle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double cx = x * Fk, cy = (Fh - y) * Fk;
    _out("q " + FormatFixed(c, 5) + " " + FormatFixed(s, 5) + " " + FormatFixed(-s, 5) + " " + FormatFixed(c, 5) + " " +
         FormatFixed(cx, 2) + " " + FormatFixed(cy, 2) + " cm 1 0 0 1 " + FormatFixed(-cx, 2) + " " +
         FormatFixed(-cy, 2) + " cm");
  }
}

void TFPDFExt::_endpage() {
  if (FAngle != 0) {
    FAngle = 0;
    _out("Q");
  }
  EndLayer();
  TFPDF::_endpage();
}

// ---- QR code ----

double TFPDFExt::QRCode(double x, double y, const std::string& AText, double AModuleSize, uint8_t AEncoding) {
  foundation::TDelphiZXingQRCode qr;
  qr.SetEncodingMode(AEncoding);
  qr.SetMarginModules(1);
  qr.SetContent(_UTF8toUTF16(AText));
  TFPDF2DMatrix matrix(static_cast<std::size_t>(qr.GetRowCount()));
  for (int r = 0; r < qr.GetRowCount(); ++r) {
    matrix[static_cast<std::size_t>(r)].resize(static_cast<std::size_t>(qr.GetColumnCount()));
    for (int c = 0; c < qr.GetColumnCount(); ++c)
      matrix[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = qr.IsDarkModule(r, c) ? 1 : 0;
  }
  const double side = static_cast<double>(matrix.size()) * AModuleSize;
  _drawqrcode(matrix, x, y, AModuleSize);
  return side;
}

void TFPDFExt::_drawqrcode(const TFPDF2DMatrix& AMatrix, double x, double y, double AModuleSize) {
  if (AModuleSize == 0) AModuleSize = 0.5;
  for (std::size_t r = 0; r < AMatrix.size(); ++r)
    for (std::size_t c = 0; c < AMatrix[r].size(); ++c)
      if (AMatrix[r][c] != 0)
        Rect(x + static_cast<double>(c) * AModuleSize, y + static_cast<double>(r) * AModuleSize, AModuleSize,
             AModuleSize, "F");
}

// ---- images from an address ----

void TFPDFExt::Image(const std::string& AFile, double x, double y, double w, double h, const std::string& ALink) {
  const std::string lower = Lower(AFile);
  if (lower.find("http://") == std::string::npos && lower.find("https://") == std::string::npos) {
    TFPDF::Image(AFile, x, y, w, h, ALink);
    return;
  }
  const TFPDFImageInfo found = _findimage(AFile);
  if (!found.Data.empty()) {
    _placeimage(found, x, y, w, h, ALink);
    return;
  }
  std::string type;
  if (lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos)
    type = "JPG";
  else if (lower.find(".png") != std::string::npos)
    type = "PNG";
  else
    Error("Supported image not found in URL: " + AFile);
  if (!AllowURLImages) Error("Images from addresses are not allowed: " + AFile);
  if (lower.rfind("https://", 0) != 0) Error("Only HTTPS image addresses are allowed: " + AFile);

  std::stringstream stream;
  _getfromurl(AFile, stream);
  ImageFromStream(stream, type, x, y, w, h, ALink);
  FImages.back().FileName = AFile;
}

void TFPDFExt::_getfromurl(const std::string& AURL, std::ostream& AStream) {
  foundation::THTTPSend http;
  if (!ProxyHost.empty()) {
    http.SetProxyHost(ProxyHost);
    http.SetProxyPort(ProxyPort);
    http.SetProxyUser(ProxyUser);
    http.SetProxyPass(ProxyPass);
  }
  http.SetTimeout(URLImageTimeout);
  const bool answered = http.HTTPMethod("GET", AURL);
  if (!answered || http.ResultCode() < 200 || http.ResultCode() > 299)
    Error("Http Error: " + std::to_string(http.ResultCode()) + " when downloading from: " + AURL);
  AStream.seekp(0);
  AStream << http.OutputStream().str();
}

// ---- layers ----

void TFPDFExt::EndLayer() {
  if (FCurrentLayer >= 0) {
    _out("EMC");
    FCurrentLayer = -1;
  }
}

void TFPDFExt::_putlayers() {
  for (TFPDFLayer& layer : FLayers) {
    _newobj();
    layer.n = Fn;
    _put("<</Type /OCG /Name " + _textstring(layer.Name) + ">>");
    _put("endobj");
  }
}

void TFPDFExt::_putresourcedict() {
  TFPDF::_putresourcedict();
  if (FLayers.empty()) return;
  _put("/Properties <<");
  for (std::size_t i = 0; i < FLayers.size(); ++i)
    _put("/OC" + std::to_string(i) + " " + std::to_string(FLayers[i].n) + " 0 R");
  _put(">>");
}

void TFPDFExt::_putresources() {
  _putlayers();
  TFPDF::_putresources();
  if (FEncrypted) {
    _newobj();
    FEncObjNumber = Fn;
    _put("<<");
    _putencryption();
    _put(">>");
    _put("endobj");
  }
}

void TFPDFExt::_putcatalog() {
  TFPDF::_putcatalog();
  if (FLayers.empty()) return;
  std::string all, off;
  for (const TFPDFLayer& layer : FLayers) {
    all += std::to_string(layer.n) + " 0 R ";
    if (!layer.Visible) off += std::to_string(layer.n) + " 0 R ";
  }
  _put("/OCProperties <</OCGs [" + all + "] /D <</OFF [" + off + "] /Order [" + all + "]>>>>");
  if (FOpenLayerPane) _put("/PageMode /UseOC");
}

void TFPDFExt::_puttrailer() {
  TFPDF::_puttrailer();
  if (FEncrypted) {
    _put("/Encrypt " + std::to_string(FEncObjNumber) + " 0 R");
    _put("/ID [()()]");
  }
}

void TFPDFExt::_enddoc() {
  if (!FLayers.empty() && FPDFVersion < 1.5) FPDFVersion = 1.5;
  TFPDF::_enddoc();
}

void TFPDFExt::_initialize() {
  TFPDF::_initialize();
  OnFooter = nullptr;
  OnHeader = nullptr;
  ProxyHost.clear();
  ProxyPass.clear();
  ProxyPort.clear();
  ProxyUser.clear();
  FAngle = 0;
  FLayers.clear();
  FCurrentLayer = -1;
  FOpenLayerPane = false;
  FEncrypted = false;
  FPadding = kPadding;
  FEncryptionKey.clear();
  FUValue.clear();
  FOValue.clear();
  FPValue = 0;
  FEncObjNumber = 0;
  FLastRC4Key.clear();
  FLastRC4State.fill(0);
}

void TFPDFExt::Header() {
  if (OnHeader) OnHeader(*this);
}

void TFPDFExt::Footer() {
  if (OnFooter) OnFooter(*this);
}

// ---- text strings and streams of an encrypted file ----

std::string TFPDFExt::_textstring(const std::string& s) {
  std::string t = _textbytes(s);
  if (FEncrypted) t = RC4(_objectkey(Fn), t);
  return "(" + _escape(t) + ")";
}

void TFPDFExt::_putstream(const std::string& AData) {
  if (FEncrypted)
    TFPDF::_putstream(RC4(_objectkey(Fn), AData));
  else
    TFPDF::_putstream(AData);
}

// ---- password protection ----

void TFPDFExt::SetProtection(const TFPDFPermissions& APermissions, const std::string& AUserPass,
                             const std::string& AOwnerPass) {
  int32_t p = 192;
  if (APermissions.count(TFPDFPermission::prPrint) != 0) p += 4;
  if (APermissions.count(TFPDFPermission::prModify) != 0) p += 8;
  if (APermissions.count(TFPDFPermission::prCopy) != 0) p += 16;
  if (APermissions.count(TFPDFPermission::prAnnotForms) != 0) p += 32;
  const std::string owner = AOwnerPass.empty() ? CreateUniqID() : AOwnerPass;
  FEncrypted = true;
  FPadding = kPadding;
  _generateencryptionkey(AUserPass, owner, p);
}

void TFPDFExt::_generateencryptionkey(const std::string& AUserPass, const std::string& AOwnerPass, int32_t p) {
  const std::string user = (AUserPass + FPadding).substr(0, 32);
  const std::string owner = (AOwnerPass + FPadding).substr(0, 32);
  FOValue = _Ovalue(user, owner);
  std::string seed = user + FOValue;
  seed += static_cast<char>(p & 0xFF);
  seed += "\xFF\xFF\xFF";
  FEncryptionKey = _md5_16(seed).substr(0, 5);
  FUValue = _Uvalue();
  FPValue = -((p ^ 255) + 1);
}

std::string TFPDFExt::_Ovalue(const std::string& AUserPass, const std::string& AOwnerPass) {
  return RC4(_md5_16(AOwnerPass).substr(0, 5), AUserPass);
}

std::string TFPDFExt::_Uvalue() { return RC4(FEncryptionKey, FPadding); }

std::string TFPDFExt::_objectkey(int32_t n) const {
  std::string s = FEncryptionKey;
  s += static_cast<char>(n & 0xFF);
  s += static_cast<char>((n >> 8) & 0xFF);
  s += static_cast<char>((n >> 16) & 0xFF);
  s += std::string(2, '\0');
  return _md5_16(s).substr(0, 10);
}

void TFPDFExt::_putencryption() {
  _put("/Filter /Standard");
  _put("/V 1");
  _put("/R 2");
  _put("/O (" + _escape(FOValue) + ")");
  _put("/U (" + _escape(FUValue) + ")");
  _put("/P " + FloatToStrPoint(FPValue));
}

std::string TFPDFExt::RC4(const std::string& AKey, const std::string& AData) {
  if (AKey != FLastRC4Key) {
    std::string k;
    while (k.size() < 256) k += AKey.empty() ? std::string(256, '\0') : AKey;
    std::array<uint8_t, 256> state{};
    for (int i = 0; i < 256; ++i) state[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    int j = 0;
    for (int i = 0; i < 256; ++i) {
      j = (j + state[static_cast<std::size_t>(i)] + static_cast<uint8_t>(k[static_cast<std::size_t>(i)])) % 256;
      std::swap(state[static_cast<std::size_t>(i)], state[static_cast<std::size_t>(j)]);
    }
    FLastRC4Key = AKey;
    FLastRC4State = state;
  }
  std::array<uint8_t, 256> rc4 = FLastRC4State;
  std::string out(AData.size(), '\0');
  int a = 0, b = 0;
  for (std::size_t i = 0; i < AData.size(); ++i) {
    a = (a + 1) % 256;
    b = (b + rc4[static_cast<std::size_t>(a)]) % 256;
    std::swap(rc4[static_cast<std::size_t>(a)], rc4[static_cast<std::size_t>(b)]);
    const uint8_t ks = rc4[static_cast<std::size_t>((rc4[static_cast<std::size_t>(a)] + rc4[static_cast<std::size_t>(b)]) % 256)];
    out[i] = static_cast<char>(static_cast<uint8_t>(AData[i]) ^ ks);
  }
  return out;
}

std::string TFPDFExt::_md5_16(const std::string& s) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(s.data(), s.size(), digest, &len, EVP_md5(), nullptr) != 1) throw EFPDFError("FPDF error: MD5 failed");
  return std::string(reinterpret_cast<char*>(digest), len);
}

std::string TFPDFExt::CreateUniqID() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return "";
  // Version 4 GUID.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
  }
  return out;
}

// ---- the boleto printer's writer ----

void TVozuFPDFExt::Cell(double w, double h, const std::string& txt, const std::string& border, int ln,
                        const std::string& align, bool fill, const std::string& link) {
  // MultiCell hands over lines already in Windows-1252.
  TFPDFExt::Cell(w, h, FTextIsAnsi ? txt : foundation::VozuStrToAnsi(txt), border, ln, align, fill, link);
}

}  // namespace vero::documents::pdf
