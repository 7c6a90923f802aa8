#include "services/ibge/VozuIBGE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::services {

namespace {

using nlohmann::json;
using vero::rtl::Format;
using vero::rtl::IntToStr;

constexpr std::string_view kHostIBGE = "https://servicodados.ibge.gov.br";

std::mutex gHostMutex;
std::string gBaseTeste;

std::string TextoArea(double a) {
  if (a == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", a);
  if (std::string_view(buf).find('e') != std::string_view::npos) {
    std::snprintf(buf, sizeof buf, "%.6f", a);
    std::string s(buf);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  }
  return buf;
}

double LerArea(const std::string& s) {
  double v = 0;
  const std::string t = vero::rtl::StringReplace(s, ",", ".", vero::rtl::ReplaceFlag::ReplaceAll);
  std::istringstream in(t);
  in.imbue(std::locale::classic());
  if (!(in >> v)) throw vero::rtl::EConvertError("'" + s + "' is not a valid floating point value");
  return v;
}

std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  for (;;) {
    const auto p = linha.find('|', ini);
    r.push_back(linha.substr(ini, p == std::string::npos ? std::string::npos : p - ini));
    if (p == std::string::npos) return r;
    ini = p + 1;
  }
}

std::string Texto(const json& j, const char* nome) {
  if (!j.is_object() || !j.contains(nome)) return {};
  const json& v = j[nome];
  return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
}

int32_t Inteiro(const json& j, const char* nome) {
  if (!j.is_object() || !j.contains(nome) || !j[nome].is_number_integer()) return 0;
  return j[nome].get<int32_t>();
}

const json& Membro(const json& j, const char* nome) {
  static const json vazio = json::object();
  return j.is_object() && j.contains(nome) && j[nome].is_object() ? j[nome] : vazio;
}

}  // namespace

std::string HostIBGE() {
  std::lock_guard lock(gHostMutex);
  return gBaseTeste.empty() ? std::string(kHostIBGE) : gBaseTeste;
}

void RedirecionarHostIBGE(std::string baseTeste) {
  std::lock_guard lock(gHostMutex);
  gBaseTeste = std::move(baseTeste);
}

std::string TVozuIBGEUF::GetAsString() const {
  return IntToStr(CodUF) + "|" + UF + "|" + Nome + "|" + RegiaoSigla + "|" + Regiao + "|" + TextoArea(Area) + "|" +
         IntToStr(Reservado);
}

void TVozuIBGEUF::SetAsString(const std::string& linha) {
  const auto c = Campos(linha);
  if (c.size() != 7) throw EVozuIBGEException(Format("Linha de UF inválida: %s", {linha}));
  Clear();
  CodUF = vero::rtl::StrToInt(c[0]);
  UF = c[1];
  Nome = c[2];
  RegiaoSigla = c[3];
  Regiao = c[4];
  Area = LerArea(c[5]);
  Reservado = vero::rtl::StrToInt(c[6]);
}

void TVozuIBGECidade::Assign(const TVozuIBGECidade& c) {
  CodMunicipio = c.CodMunicipio;
  Municipio = c.Municipio;
  CodUF = c.CodUF;
  UF = c.UF;
  Area = c.Area;
  Reservado = c.Reservado;
}

std::string TVozuIBGECidade::GetAsString() const {
  return IntToStr(CodMunicipio) + "|" + Municipio + "|" + IntToStr(CodUF) + "|" + UF + "|" + TextoArea(Area) + "|" +
         IntToStr(Reservado);
}

void TVozuIBGECidade::SetAsString(const std::string& linha) {
  const auto c = Campos(linha);
  if (c.size() != 6) throw EVozuIBGEException(Format("Linha de Cidade inválida: %s", {linha}));
  CodMunicipio = vero::rtl::StrToInt(c[0]);
  Municipio = c[1];
  CodUF = vero::rtl::StrToInt(c[2]);
  UF = c[3];
  Area = LerArea(c[4]);
  Reservado = vero::rtl::StrToInt(c[5]);
}

TVozuIBGEUF& TVozuIBGEUFs::New() {
  Add(std::make_unique<TVozuIBGEUF>());
  return *fItems.back();
}
void TVozuIBGEUFs::Add(std::unique_ptr<TVozuIBGEUF> uf) {
  fItems.push_back(std::move(uf));
  fOrdem = 0;
}
void TVozuIBGEUFs::Clear() {
  fItems.clear();
  fOrdem = 0;
}
int TVozuIBGEUFs::FindByCodUF(int32_t codUF) {
  if (fOrdem != 1) {
    std::stable_sort(fItems.begin(), fItems.end(), [](const auto& a, const auto& b) { return a->CodUF < b->CodUF; });
    fOrdem = 1;
  }
  const auto it = std::lower_bound(fItems.begin(), fItems.end(), codUF,
                                   [](const auto& a, int32_t c) { return a->CodUF < c; });
  return it != fItems.end() && (*it)->CodUF == codUF ? static_cast<int>(it - fItems.begin()) : -1;
}
int TVozuIBGEUFs::FindByUF(const std::string& uf) const {
  const std::string u = vero::rtl::UpperCase(uf);
  for (std::size_t i = 0; i < fItems.size(); ++i)
    if (fItems[i]->UF == u) return static_cast<int>(i);
  return -1;
}
int TVozuIBGEUFs::UFToCodUF(const std::string& uf) const {
  const int i = FindByUF(uf);
  return i < 0 ? -1 : fItems[static_cast<std::size_t>(i)]->CodUF;
}

TVozuIBGECidade& TVozuIBGECidades::New() {
  Add(std::make_unique<TVozuIBGECidade>());
  return *fItems.back();
}
void TVozuIBGECidades::Add(std::unique_ptr<TVozuIBGECidade> c) {
  fItems.push_back(std::move(c));
  fOrdem = 0;
}
TVozuIBGECidade& TVozuIBGECidades::AddCidade(const TVozuIBGECidade& c) {
  TVozuIBGECidade& n = New();
  n.Assign(c);
  n.NomePesquisa = c.NomePesquisa;
  return n;
}
void TVozuIBGECidades::Clear() {
  fItems.clear();
  fOrdem = 0;
}
void TVozuIBGECidades::OrdenarPorCodigo() {
  if (fOrdem == 1) return;
  std::stable_sort(fItems.begin(), fItems.end(),
                   [](const auto& a, const auto& b) { return a->CodMunicipio < b->CodMunicipio; });
  fOrdem = 1;
}
void TVozuIBGECidades::OrdenarPorNome() {
  if (fOrdem == 2) return;
  std::stable_sort(fItems.begin(), fItems.end(),
                   [](const auto& a, const auto& b) { return a->NomePesquisa < b->NomePesquisa; });
  fOrdem = 2;
}
int TVozuIBGECidades::FindByCodMunicipio(int32_t cod, bool exato) {
  OrdenarPorCodigo();
  const auto it = std::lower_bound(fItems.begin(), fItems.end(), cod,
                                   [](const auto& a, int32_t c) { return a->CodMunicipio < c; });
  const int i = static_cast<int>(it - fItems.begin());
  if (!exato) return i;
  return it != fItems.end() && (*it)->CodMunicipio == cod ? i : -1;
}
int TVozuIBGECidades::FindByNome(const std::string& chave, bool exato) {
  OrdenarPorNome();
  const auto it = std::lower_bound(fItems.begin(), fItems.end(), chave,
                                   [](const auto& a, const std::string& k) { return a->NomePesquisa < k; });
  const int i = static_cast<int>(it - fItems.begin());
  if (!exato) return i;
  return it != fItems.end() && (*it)->NomePesquisa == chave ? i : -1;
}

TVozuIBGE::TVozuIBGE(vero::rtl::TComponent* owner) : TVozuHTTP(owner) {}

TVozuIBGE::~TVozuIBGE() {
  Cidades.Clear();
  CidadesCache.Clear();
  UFs.Clear();
}

void TVozuIBGE::SetIgnorarCaixaEAcentos(bool valor) {
  if (valor == fIgnorarCaixaEAcentos) return;
  fIgnorarCaixaEAcentos = valor;
  fCacheLido = false;
}

std::string TVozuIBGE::GetCacheArquivo() {
  if (!CacheArquivo.empty() && CacheArquivo.find('\\') == std::string::npos &&
      vero::rtl::ExtractFilePath(CacheArquivo).empty())
    CacheArquivo = vero::foundation::ApplicationPath() + CacheArquivo;
  return CacheArquivo;
}

std::string TVozuIBGE::Chave(const std::string& nome) const {
  return fIgnorarCaixaEAcentos ? vero::rtl::LowerCase(vero::foundation::TiraAcentos(nome)) : nome;
}

std::string TVozuIBGE::UnZipHttpDoc() {
  // A packed file served as it is: the answers' bound holds for what it
  // unpacks to.
  std::string corpo = vero::foundation::DescompactarResposta(RespHTTP());
  return RespIsUTF8() ? vero::foundation::UTF8ToNativeString(corpo) : corpo;
}

void TVozuIBGE::Buscar(const std::string& caminho, bool aceitarCompactado) {
  HTTPSend().Clear();
  if (aceitarCompactado) HTTPSend().Headers().Add("Accept-Encoding: deflate, gzip");
  HTTPMethod("GET", HostIBGE() + caminho);
}

void TVozuIBGE::CarregarUFs() {
  if (!fCacheLido) LerCache();
  if (UFs.Count() >= 27) return;
  // The states whose municipalities are in memory keep them; a state of an
  // earlier list that never had its municipalities fetched is not one.
  std::string presentes;
  for (int i = 0; i < UFs.Count(); ++i)
    if (UFs[i].CidadesCarregadas) presentes += (presentes.empty() ? "" : ",") + UFs[i].UF;
  UFs.Clear();
  Buscar("/api/v1/localidades/estados/", true);
  const json lista = json::parse(UnZipHttpDoc());
  for (const json& e : lista) {
    TVozuIBGEUF& uf = UFs.New();
    uf.CodUF = Inteiro(e, "id");
    uf.UF = Texto(e, "sigla");
    uf.Nome = Texto(e, "nome");
    uf.RegiaoSigla = Texto(Membro(e, "regiao"), "sigla");
    uf.Regiao = Texto(Membro(e, "regiao"), "nome");
    const std::string p = "," + presentes + ",";
    uf.CidadesCarregadas = !uf.UF.empty() && p.find("," + uf.UF + ",") != std::string::npos;
  }
}

void TVozuIBGE::LerCidades(const std::string& texto) {
  const json lista = json::parse(texto);
  for (const json& e : lista) {
    TVozuIBGECidade& c = CidadesCache.New();
    c.CodMunicipio = Inteiro(e, "id");
    c.Municipio = Texto(e, "nome");
    c.NomePesquisa = Chave(c.Municipio);
    const json& uf = Membro(Membro(Membro(e, "microrregiao"), "mesorregiao"), "UF");
    c.CodUF = Inteiro(uf, "id");
    c.UF = Texto(uf, "sigla");
    if (c.CodUF == 0) {
      const json& uf2 = Membro(Membro(Membro(e, "regiao-imediata"), "regiao-intermediaria"), "UF");
      c.CodUF = Inteiro(uf2, "id");
      c.UF = Texto(uf2, "sigla");
    }
  }
}

void TVozuIBGE::CarregarCidadesUF(int32_t codUF) {
  CarregarUFs();
  const int i = UFs.FindByCodUF(codUF);
  if (i < 0) throw EVozuIBGEException(Format("Código da UF: %d inválido", {codUF}));
  if (UFs[i].CidadesCarregadas) return;
  Buscar("/api/v1/localidades/estados/" + vero::foundation::Poem_Zeros(codUF, 2) + "/municipios", false);
  LerCidades(UnZipHttpDoc());
  UFs[i].CidadesCarregadas = true;
  GravarCache();
}

void TVozuIBGE::CarregarCidades() {
  CarregarUFs();
  bool falta = false;
  for (int i = 0; i < UFs.Count(); ++i) falta = falta || !UFs[i].CidadesCarregadas;
  if (!falta) return;
  CidadesCache.Clear();
  Buscar("/api/v1/localidades/municipios", false);
  LerCidades(UnZipHttpDoc());
  for (int i = 0; i < UFs.Count(); ++i) UFs[i].CidadesCarregadas = true;
  GravarCache();
}

void TVozuIBGE::GravarCache() {
  const std::string arquivo = GetCacheArquivo();
  if (arquivo.empty() && !OnGravarCache) return;
  if (UFs.Count() == 0) throw EVozuIBGEException("Tabelas de UF não está na memória");
  if (CidadesCache.Count() == 0) throw EVozuIBGEException("Tabelas de Cidades não está na memória");
  vero::rtl::TStringList linhas;
  CidadesCache.FindByCodMunicipio(0, false);  // sorts by code
  int32_t anterior = -1;
  for (int i = 0; i < CidadesCache.Count(); ++i) {
    const TVozuIBGECidade& c = CidadesCache[i];
    if (c.CodUF != anterior && c.CodUF > 0) {
      const int u = UFs.FindByCodUF(c.CodUF);
      if (u >= 0) linhas.Add(UFs[u].GetAsString());
    }
    anterior = c.CodUF;
    linhas.Add(c.GetAsString());
  }
  bool tratado = false;
  if (OnGravarCache) OnGravarCache(linhas, tratado);
  if (!tratado && !arquivo.empty()) linhas.SaveToFile(arquivo);
}

void TVozuIBGE::LerCache() {
  fCacheLido = true;
  const std::string arquivo = GetCacheArquivo();
  if (arquivo.empty() && !OnLerCache) return;
  vero::rtl::TStringList linhas;
  bool tratado = false;
  if (OnLerCache) OnLerCache(linhas, tratado);
  if (!tratado && !arquivo.empty() && vero::rtl::FileExists(arquivo)) {
    if (CacheDiasValidade > 0) {
      const double idade = vero::rtl::Now() - vero::rtl::FileAge(arquivo);
      if (static_cast<int64_t>(std::floor(idade)) > CacheDiasValidade) {
        vero::rtl::DeleteFile(arquivo);
        return;
      }
    }
    linhas.LoadFromFile(arquivo);
  }
  if (linhas.Count() == 0) return;
  UFs.Clear();
  CidadesCache.Clear();
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string& l = linhas[i];
    try {
      if (l.find('|') == 2) {
        auto uf = std::make_unique<TVozuIBGEUF>();
        uf->SetAsString(l);
        uf->CidadesCarregadas = true;
        UFs.Add(std::move(uf));
      } else {
        auto c = std::make_unique<TVozuIBGECidade>();
        c->SetAsString(l);
        c->NomePesquisa = Chave(c->Municipio);
        CidadesCache.Add(std::move(c));
      }
    } catch (const vero::rtl::Exception&) {
      // A bad line is skipped.
    }
  }
}

int TVozuIBGE::UFToCodUF(const std::string& uf) {
  if (UFs.Count() == 0) CarregarUFs();
  return UFs.UFToCodUF(uf);
}

int TVozuIBGE::BuscarPorCodigo(int32_t codigo) {
  Cidades.Clear();
  if (codigo == 0) throw EVozuIBGEException("Código do Município deve ser informado");
  CarregarCidadesUF(vero::rtl::StrToIntDef(vero::rtl::Copy(IntToStr(codigo), 1, 2), 0));
  const int i = CidadesCache.FindByCodMunicipio(codigo);
  if (i >= 0) Cidades.AddCidade(CidadesCache[i]);
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return Cidades.Count();
}

int TVozuIBGE::BuscarPorNome(const std::string& cidade, const std::string& uf, bool exata) {
  Cidades.Clear();
  if (vero::rtl::Trim(cidade).empty()) throw EVozuIBGEException("Nome do Município deve ser informado");
  int32_t codUF = -1;
  if (!vero::rtl::Trim(uf).empty()) {
    codUF = UFToCodUF(vero::rtl::Trim(uf));
    if (codUF == -1) throw EVozuIBGEException(Format("UF %s não encontrada", {uf}));
    CarregarCidadesUF(codUF);
  } else {
    CarregarCidades();
  }
  const std::string chave = Chave(cidade);
  auto passa = [codUF](const TVozuIBGECidade& c) { return codUF == -1 || c.CodUF == codUF; };
  if (exata) {
    for (int i = CidadesCache.FindByNome(chave); i >= 0 && i < CidadesCache.Count() &&
                                               CidadesCache[i].NomePesquisa == chave;
         ++i)
      if (passa(CidadesCache[i])) {
        Cidades.AddCidade(CidadesCache[i]);
        break;
      }
  } else {
    for (int i = CidadesCache.FindByNome(chave, false);
         i < CidadesCache.Count() && CidadesCache[i].NomePesquisa.starts_with(chave); ++i)
      if (passa(CidadesCache[i])) Cidades.AddCidade(CidadesCache[i]);
  }
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return Cidades.Count();
}

int TVozuIBGE::BuscarPorUF(int32_t codUF) {
  Cidades.Clear();
  CarregarCidadesUF(codUF);
  for (int i = CidadesCache.FindByCodMunicipio(codUF * 100000, false);
       i < CidadesCache.Count() && CidadesCache[i].CodUF == codUF; ++i)
    Cidades.AddCidade(CidadesCache[i]);
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return Cidades.Count();
}

}  // namespace vero::services
