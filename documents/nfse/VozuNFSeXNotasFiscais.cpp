#include <algorithm>
#include <ostream>
#include <sstream>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXDANFSeClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

IVozuNFSeXProvider& ProvedorDe(TVozuNFSeX& c) {
  if (c.Provider() == nullptr) throw EVozuNFSeException("Nenhum provedor selecionado");
  return *c.Provider();
}

TVozuNFSeX* DonoValido(TVozuNFSeX* AOwner) {
  if (AOwner == nullptr) throw EVozuNFSeException("AOwner deve ser do tipo TVozuNFSeX");
  return AOwner;
}

constexpr std::string_view kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

}  // namespace

// ======== TNotaFiscal ========

TNotaFiscal::TNotaFiscal(TVozuNFSeX* AOwner) : fOwner(DonoValido(AOwner)) {}

bool TNotaFiscal::LerXML(const std::string& AXml) {
  IVozuNFSeXProvider& p = ProvedorDe(*fOwner);
  TtpXML tipo = TtpXML::txmlRPS;
  std::string tratado;
  const bool ok = p.LerXml(AXml, *fNFSe, tipo, tratado);
  switch (tipo) {
    case TtpXML::txmlNFSe: XmlNfse = tratado; break;
    case TtpXML::txmlEspelho: XmlEspelho = tratado; break;
    default: XmlRps = tratado; break;
  }
  return ok;
}

std::string TNotaFiscal::GerarXML() {
  IVozuNFSeXProvider& p = ProvedorDe(*fOwner);
  p.GerarXml(*fNFSe, XmlRps, Alertas);
  return XmlRps;
}

bool TNotaFiscal::LerArqIni(const std::string& AIniString) { return ProvedorDe(*fOwner).LerIni(AIniString, *fNFSe); }

std::string TNotaFiscal::GetXmlNfse() const {
  if (XmlNfse.empty()) return XmlNfse;
  const std::string inicio = vero::rtl::LowerCase(std::string_view(XmlNfse).substr(0, 50));
  const size_t enc = inicio.find("encoding");
  if (enc != std::string::npos && inicio.find("utf-8", enc) != std::string::npos) return XmlNfse;
  return std::string(kDeclaracao) + XmlNfse;
}

void TNotaFiscal::SetXmlNfse(const std::string& AValue) {
  LerXML(AValue);
  XmlNfse = AValue;
}

bool TNotaFiscal::GravarStream(std::ostream& AStream) {
  if (XmlRps.empty()) GerarXML();
  if (XmlNfse.empty()) XmlNfse = XmlRps;
  AStream << XmlNfse;
  return true;
}

void TNotaFiscal::Imprimir() {
  TVozuNFSeXDANFSeClass* danfse = fOwner->DANFSE();
  if (danfse == nullptr) throw EVozuNFSeException("Componente DANFSE não associado.");
  danfse->Provedor = fOwner->Configuracoes().Geral().Provedor();
  danfse->Producao = fOwner->Configuracoes().WebServices().AmbienteCodigo() == 1 ? TnfseSimNao::snSim
                                                                                 : TnfseSimNao::snNao;
  danfse->ImprimirDANFSe(fNFSe.get());
}

void TNotaFiscal::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                              const vero::rtl::TStringList* sMensagem, bool EnviaPDF,
                              const vero::rtl::TStringList* sCC, const vero::rtl::TStringList* Anexos,
                              const vero::rtl::TStringList* sReplyTo, bool ManterPDFSalvo,
                              const vero::rtl::TStringList* sBCC) {
  if (fOwner->MAIL() == nullptr) throw EVozuNFSeException("Componente VozuMail não associado");
  vero::rtl::TStringList anexos;
  if (Anexos != nullptr) anexos.Assign(*Anexos);
  std::stringstream stream;
  std::string pdf;
  try {
    GravarStream(stream);
    TVozuNFSeXDANFSeClass* danfse = fOwner->DANFSE();
    if (EnviaPDF && danfse != nullptr) {
      danfse->ImprimirDANFSePDF(fNFSe.get());
      pdf = danfse->ArquivoPDF();
      anexos.Add(pdf);
    }
    fOwner->EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, &stream,
                        fOwner->GerarChaveNFSe(fNFSe.get()) + "-nfse.xml", sReplyTo, sBCC);
  } catch (...) {
    if (!ManterPDFSalvo && !pdf.empty()) vero::rtl::DeleteFile(pdf);
    throw;
  }
  if (!ManterPDFSalvo && !pdf.empty()) vero::rtl::DeleteFile(pdf);
}

std::string TNotaFiscal::CalcularNomeArquivo() const {
  const std::string chave = fOwner->GerarChaveNFSe(fNFSe.get());
  if (chave.empty()) throw EVozuNFSeException("ID Inválido. Impossível Salvar XML");
  return chave + "-rps.xml";
}

std::string TNotaFiscal::CalcularPathArquivo() const {
  TArquivosConfNFSe& arq = fOwner->Configuracoes().Arquivos();
  const TDateTime data = arq.EmissaoPathNFSe() ? fNFSe->DataEmissaoRps : fOwner->Agora();
  const TIdentificacao& id = fNFSe->Prestador.IdentificacaoPrestador;
  return vero::rtl::IncludeTrailingPathDelimiter(arq.GetPathRPS(data, id.CNPJCPF, id.InscricaoEstadual));
}

std::string TNotaFiscal::CalcularNomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) const {
  if (NomeArquivo.empty()) NomeArquivo = CalcularNomeArquivo();
  PathArquivo = PathArquivo.empty() ? CalcularPathArquivo() : vero::rtl::IncludeTrailingPathDelimiter(PathArquivo);
  return PathArquivo + NomeArquivo;
}

// ======== TNotasFiscais ========

TNotasFiscais::TNotasFiscais(TVozuNFSeX* AOwner) : fOwner(DonoValido(AOwner)) {}

TNotaFiscal& TNotasFiscais::New() {
  fOrdem = TOrdem::Nenhuma;
  return *fItens.emplace_back(std::make_unique<TNotaFiscal>(fOwner));
}

int TNotasFiscais::Add(std::unique_ptr<TNotaFiscal> ANota) {
  fOrdem = TOrdem::Nenhuma;
  fItens.push_back(std::move(ANota));
  return Count() - 1;
}

void TNotasFiscais::Clear() {
  fItens.clear();
  fOrdem = TOrdem::Nenhuma;
}

void TNotasFiscais::VerificarDANFSE() const {
  if (fOwner->DANFSE() == nullptr) throw EVozuNFSeException("Componente DANFSE não associado.");
}

void TNotasFiscais::Imprimir() {
  VerificarDANFSE();
  fOwner->DANFSE()->ImprimirDANFSe(nullptr);
}

void TNotasFiscais::ImprimirPDF() {
  VerificarDANFSE();
  fOwner->DANFSE()->ImprimirDANFSePDF(nullptr);
}

namespace {

int32_t ChaveRps(const TNotaFiscal& n) { return vero::rtl::StrToIntDef(n.NFSe().IdentificacaoRps.Numero, 0); }
int64_t ChaveNFSe(const TNotaFiscal& n) { return vero::rtl::StrToInt64Def(n.NFSe().Numero, 0); }
std::string ChaveCnpjCpfSerieRps(const std::string& cnpj, const std::string& serie, const std::string& rps) {
  return foundation::PadLeft(cnpj, 14, '0') + foundation::PadLeft(serie, 5, '0') + foundation::PadLeft(rps, 15, '0');
}
std::string ChaveCnpjCpfSerieRps(const TNotaFiscal& n) {
  const TNFSe& f = n.NFSe();
  return ChaveCnpjCpfSerieRps(f.Prestador.IdentificacaoPrestador.CNPJCPF, f.IdentificacaoRps.Serie,
                              f.IdentificacaoRps.Numero);
}

// The first note, in sorted order, whose key equals the one searched.
template <class K, class F>
TNotaFiscal* Buscar(std::vector<std::unique_ptr<TNotaFiscal>>& itens, const K& chave, F chaveDe) {
  auto it = std::lower_bound(itens.begin(), itens.end(), chave,
                             [&](const std::unique_ptr<TNotaFiscal>& n, const K& k) { return chaveDe(*n) < k; });
  if (it == itens.end() || chaveDe(**it) != chave) return nullptr;
  return it->get();
}

}  // namespace

void TNotasFiscais::Ordenar(TOrdem AOrdem) {
  if (fOrdem == AOrdem) return;
  auto ordenar = [this](auto chaveDe) {
    std::stable_sort(fItens.begin(), fItens.end(),
                     [&](const auto& a, const auto& b) { return chaveDe(*a) < chaveDe(*b); });
  };
  switch (AOrdem) {
    case TOrdem::Rps: ordenar(ChaveRps); break;
    case TOrdem::NFSe: ordenar(ChaveNFSe); break;
    case TOrdem::CnpjCpfSerieRps: ordenar([](const TNotaFiscal& n) { return ChaveCnpjCpfSerieRps(n); }); break;
    case TOrdem::Nenhuma: break;
  }
  fOrdem = AOrdem;
}

TNotaFiscal* TNotasFiscais::FindByRps(const std::string& ANumRPS) {
  if (fItens.empty()) return nullptr;
  Ordenar(TOrdem::Rps);
  return Buscar(fItens, int32_t{vero::rtl::StrToIntDef(ANumRPS, 0)}, ChaveRps);
}

TNotaFiscal* TNotasFiscais::FindByNFSe(const std::string& ANumNFSe) {
  if (fItens.empty()) return nullptr;
  Ordenar(TOrdem::NFSe);
  return Buscar(fItens, int64_t{vero::rtl::StrToInt64Def(ANumNFSe, 0)}, ChaveNFSe);
}

TNotaFiscal* TNotasFiscais::FindByCnpjCpfSerieRps(const std::string& CnpjCpf, const std::string& Serie,
                                                  const std::string& NumRps) {
  if (fItens.empty()) return nullptr;
  Ordenar(TOrdem::CnpjCpfSerieRps);
  return Buscar(fItens, ChaveCnpjCpfSerieRps(CnpjCpf, Serie, NumRps),
                [](const TNotaFiscal& n) { return ChaveCnpjCpfSerieRps(n); });
}

bool TNotasFiscais::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFSe) {
  const std::string texto = foundation::CarregarArquivo(CaminhoArquivo);
  const int antes = Count();
  const bool ok = LoadFromString(texto, AGerarNFSe);
  if (ok) {
    const bool rps = CaminhoArquivo.find("-rps.xml") != std::string::npos;
    for (int i = antes; i < Count(); ++i) (rps ? Items(i).NomeArqRps : Items(i).NomeArq) = CaminhoArquivo;
  }
  return ok;
}

bool TNotasFiscais::LoadFromString(const std::string& AXMLString, bool AGerarNFSe) {
  std::string_view texto = AXMLString;
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  TNotaFiscal& nota = New();
  nota.LerXML(std::string(texto));
  if (AGerarNFSe) nota.GerarXML();
  return Count() > 0;
}

bool TNotasFiscais::LoadFromIni(const std::string& AIniString) {
  New().LerArqIni(AIniString);
  return Count() > 0;
}

}  // namespace vero::documents::nfse
