#include "documents/core/dfe/ArquivosConf.h"

#include <array>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

constexpr std::array<std::string_view, 6> cNomesOrdenacao = {"(nenhum)", "CNPJ", "Modelo", "Data", "Literal", "IE"};

// The folder trimmed and, when not empty, ending with a delimiter.
std::string ComDelimitador(const std::string& APasta) {
  const std::string pasta = vero::rtl::Trim(APasta);
  return pasta.empty() ? pasta : vero::rtl::IncludeTrailingPathDelimiter(pasta);
}

void CriarPasta(const std::string& APasta) {
  if (vero::rtl::DirectoryExists(APasta)) return;
  if (APasta.empty() || !vero::rtl::ForceDirectories(APasta))
    throw vero::rtl::EInOutError(vero::rtl::Format("Could not create directory \"%s\"", {APasta}));
}

}  // namespace

// ---- TOrdenacaoPathItem, TOrdenacaoPath, TDownloadConf ----

std::string TOrdenacaoPathItem::GetDisplayName() const {
  const auto i = static_cast<size_t>(fItem);
  return i < cNomesOrdenacao.size() ? std::string(cNomesOrdenacao[i]) : std::string();
}

TOrdenacaoPathItem& TOrdenacaoPath::Items(int AIndex) { return fItens.at(static_cast<size_t>(AIndex)); }

const TOrdenacaoPathItem& TOrdenacaoPath::Items(int AIndex) const { return fItens.at(static_cast<size_t>(AIndex)); }

TOrdenacaoPathItem& TOrdenacaoPath::Add() { return fItens.emplace_back(); }

TOrdenacaoPathItem& TOrdenacaoPath::Add(TTagOrdenacaoPath AItem) { return fItens.emplace_back(AItem); }

void TDownloadConf::Assign(const TDownloadConf& Source) {
  fPathDownload = Source.fPathDownload;
  fSepararPorNome = Source.fSepararPorNome;
}

// ---- TArquivosConf ----

TArquivosConf::TArquivosConf(TConfiguracoes* AConfiguracoes) : TDFeConfBranch(AConfiguracoes) {}

TArquivosConf::~TArquivosConf() = default;

std::string TArquivosConf::LerPasta(std::string& AValor, const char* ASubPasta) const {
  if (AValor.empty() && Configuracoes().DFe()) AValor = vero::foundation::ApplicationPath() + ASubPasta;
  AValor = vero::rtl::Trim(AValor);
  return ComDelimitador(AValor);
}

std::string TArquivosConf::PathSalvar() const { return LerPasta(fPathSalvar, "Docs"); }

std::string TArquivosConf::PathSchemas() const { return LerPasta(fPathSchemas, "Schemas"); }

std::string TArquivosConf::IniServicos() const {
  if (fIniServicos.empty() && Configuracoes().DFe())
    fIniServicos = vero::foundation::ApplicationPath() + Configuracoes().WebServices().NomeRecursoServicos() + ".ini";
  return fIniServicos;
}

void TArquivosConf::SetSepararPorMes(bool AValue) {
  fSepararPorMes = AValue;
  if (!AValue) fSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool AValue) {
  fSepararPorDia = AValue;
  if (AValue) fSepararPorMes = true;
}

void TArquivosConf::Assign(const TArquivosConf& Source) {
  fPathSalvar = Source.PathSalvar();
  fPathSchemas = Source.PathSchemas();
  fIniServicos = Source.IniServicos();
  fSalvar = Source.fSalvar;
  fAdicionarLiteral = Source.fAdicionarLiteral;
  fSepararPorCNPJ = Source.fSepararPorCNPJ;
  fSepararPorIE = Source.fSepararPorIE;
  fSepararPorModelo = Source.fSepararPorModelo;
  fSepararPorAno = Source.fSepararPorAno;
  SetSepararPorMes(Source.fSepararPorMes);
  SetSepararPorDia(Source.fSepararPorDia);
  fDownloadDFe.Assign(Source.fDownloadDFe);
  fOrdenacaoPath.Clear();
  for (int i = 0; i < Source.fOrdenacaoPath.Count(); ++i) fOrdenacaoPath.Add().Assign(Source.fOrdenacaoPath.Items(i));
}

void TArquivosConf::GravarIni(vero::rtl::TCustomIniFile& AIni) const {
  const std::string& secao = Secao();
  if (secao.empty()) return;
  AIni.WriteString(secao, "PathSalvar", PathSalvar());
  AIni.WriteString(secao, "PathSchemas", PathSchemas());
  AIni.WriteString(secao, "IniServicos", IniServicos());
  AIni.WriteBool(secao, "SalvarArq", fSalvar);
  AIni.WriteBool(secao, "AdicionarLiteral", fAdicionarLiteral);
  AIni.WriteBool(secao, "SepararPorCNPJ", fSepararPorCNPJ);
  AIni.WriteBool(secao, "SepararPorIE", fSepararPorIE);
  AIni.WriteBool(secao, "SepararPorModelo", fSepararPorModelo);
  AIni.WriteBool(secao, "SepararPorAno", fSepararPorAno);
  AIni.WriteBool(secao, "SepararPorMes", fSepararPorMes);
  AIni.WriteBool(secao, "SepararPorDia", fSepararPorDia);
  AIni.WriteString(secao, "Download.PathDownload", fDownloadDFe.PathDownload());
  AIni.WriteBool(secao, "Download.SepararPorNome", fDownloadDFe.SepararPorNome());
}

void TArquivosConf::LerIni(const vero::rtl::TCustomIniFile& AIni) {
  const std::string& secao = Secao();
  if (secao.empty()) return;
  fPathSalvar = AIni.ReadString(secao, "PathSalvar", PathSalvar());
  fPathSchemas = AIni.ReadString(secao, "PathSchemas", PathSchemas());
  SetIniServicos(AIni.ReadString(secao, "IniServicos", IniServicos()));
  fSalvar = AIni.ReadBool(secao, "SalvarArq", fSalvar);
  fAdicionarLiteral = AIni.ReadBool(secao, "AdicionarLiteral", fAdicionarLiteral);
  fSepararPorCNPJ = AIni.ReadBool(secao, "SepararPorCNPJ", fSepararPorCNPJ);
  fSepararPorIE = AIni.ReadBool(secao, "SepararPorIE", fSepararPorIE);
  fSepararPorModelo = AIni.ReadBool(secao, "SepararPorModelo", fSepararPorModelo);
  SetSepararPorAno(AIni.ReadBool(secao, "SepararPorAno", fSepararPorAno));
  SetSepararPorMes(AIni.ReadBool(secao, "SepararPorMes", fSepararPorMes));
  SetSepararPorDia(AIni.ReadBool(secao, "SepararPorDia", fSepararPorDia));
  fDownloadDFe.SetPathDownload(AIni.ReadString(secao, "Download.PathDownload", fDownloadDFe.PathDownload()));
  fDownloadDFe.SetSepararPorNome(AIni.ReadBool(secao, "Download.SepararPorNome", fDownloadDFe.SepararPorNome()));
}

std::string TArquivosConf::GetPath(const std::string& APath, const std::string& ALiteral, const std::string& CNPJ,
                                   const std::string& IE, vero::rtl::TDateTime Data, const std::string& ModeloDescr) {
  std::string dir = APath.empty() ? PathSalvar() : APath;

  if (fOrdenacaoPath.Count() == 0) {
    if (fSepararPorCNPJ) fOrdenacaoPath.Add(TTagOrdenacaoPath::opCNPJ);
    if (fSepararPorIE) fOrdenacaoPath.Add(TTagOrdenacaoPath::opIE);
    if (fSepararPorModelo) fOrdenacaoPath.Add(TTagOrdenacaoPath::opModelo);
    if (fSepararPorAno || fSepararPorMes || fSepararPorDia) fOrdenacaoPath.Add(TTagOrdenacaoPath::opData);
    if (fAdicionarLiteral) fOrdenacaoPath.Add(TTagOrdenacaoPath::opLiteral);
  }

  auto anexar = [&dir](const std::string& parte) { dir = ComDelimitador(dir) + parte; };
  TVozuDFe* dfe = Configuracoes().DFe();

  for (int i = 0; i < fOrdenacaoPath.Count(); ++i) {
    switch (fOrdenacaoPath.Items(i).Item()) {
      case TTagOrdenacaoPath::opCNPJ: {
        std::string documento = vero::foundation::OnlyCPFCNPJAlphaNum(CNPJ);
        if (documento.empty() && dfe) documento = vero::foundation::OnlyCPFCNPJAlphaNum(dfe->SSL().CertCNPJ());
        if (!documento.empty()) anexar(documento);
        break;
      }
      case TTagOrdenacaoPath::opIE: {
        const std::string ie = vero::foundation::OnlyNumber(IE);
        if (!ie.empty()) anexar(ie);
        break;
      }
      case TTagOrdenacaoPath::opModelo: {
        std::string modelo = ModeloDescr;
        if (modelo.empty() && dfe) modelo = dfe->ObterNomeModeloDFe();
        anexar(modelo);
        break;
      }
      case TTagOrdenacaoPath::opData: {
        const vero::rtl::TDateTime data = Data == 0 ? vero::rtl::Now() : Data;
        int ano, mes, dia;
        vero::rtl::DecodeDate(data, ano, mes, dia);
        const std::string sAno = vero::foundation::IntToStrZero(ano, 4);
        const std::string sMes = vero::foundation::IntToStrZero(mes, 2);
        if (fSepararPorAno) anexar(sAno);
        if (fSepararPorMes) {
          anexar(fSepararPorAno ? sMes : sAno + sMes);
          if (fSepararPorDia) anexar(vero::foundation::IntToStrZero(dia, 2));
        }
        break;
      }
      case TTagOrdenacaoPath::opLiteral:
        if (!ALiteral.empty() && !vero::rtl::EndsStr(ALiteral, dir)) anexar(ALiteral);
        break;
      case TTagOrdenacaoPath::opNenhum:
        break;
    }
  }

  CriarPasta(dir);
  return dir;
}

namespace {

std::string BaseDownload(TArquivosConf& AConf, const std::string& xNome) {
  if (AConf.DownloadDFe().PathDownload().empty()) AConf.DownloadDFe().SetPathDownload(AConf.PathSalvar());
  const std::string nome = vero::foundation::OnlyAlphaNum(xNome);
  if (AConf.DownloadDFe().SepararPorNome() && !nome.empty())
    return vero::rtl::IncludeTrailingPathDelimiter(AConf.DownloadDFe().PathDownload()) + nome;
  return AConf.DownloadDFe().PathDownload();
}

}  // namespace

std::string TArquivosConf::GetPathDownload(const std::string& xNome, const std::string& CNPJ, const std::string& IE,
                                           vero::rtl::TDateTime Data) {
  return GetPath(BaseDownload(*this, xNome), "Down", CNPJ, IE, Data, "");
}

std::string TArquivosConf::GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& xNome,
                                         const std::string& CNPJ, const std::string& IE, vero::rtl::TDateTime Data) {
  std::string dir = GetPath(BaseDownload(*this, xNome), "Evento", CNPJ, IE, Data, "");
  if (fAdicionarLiteral) dir = vero::rtl::IncludeTrailingPathDelimiter(dir) + vknConversao::TpEventoToDescStr(tipoEvento);
  CriarPasta(dir);
  return dir;
}

std::string TArquivosConf::PastaEventos(const std::string& APathEvento, VozuDFeConversao::TVozuTipoEvento tipoEvento,
                                        const std::string& CNPJ, const std::string& IE, vero::rtl::TDateTime Data) {
  std::string dir = GetPath(APathEvento, "Evento", CNPJ, IE, Data, "");
  if (AdicionarLiteral())
    dir = vero::rtl::IncludeTrailingPathDelimiter(dir) + vknConversao::TpEventoToDescStr(tipoEvento);
  if (!vero::rtl::DirectoryExists(dir) && !vero::rtl::ForceDirectories(dir))
    throw vero::rtl::EInOutError(vero::rtl::Format("Could not create directory \"%s\"", {dir}));
  return dir;
}

}  // namespace vero::documents
