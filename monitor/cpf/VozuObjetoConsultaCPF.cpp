#include "monitor/cpf/VozuObjetoConsultaCPF.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/answer/LibConsultaCPFConsulta.h"

namespace vero::services {

using namespace vero::monitor;
using vero::rtl::Exception;
using vero::rtl::Trim;

namespace {

class TMetodoConsultarCaptcha : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    const std::string pasta = Trim(Cmd().Params(0));
    if (!pasta.empty()) {
      const std::string comBarra = vero::rtl::IncludeTrailingPathDelimiter(pasta);
      if (!vero::rtl::DirectoryExists(comBarra)) throw Exception("Diretorio: " + comBarra + " não encontrado.");
    }
    std::string imagem;
    ObjetoComo<TVozuObjetoConsultaCPF>().ConsultaCPF().Captcha(imagem);
  }
};

class TMetodoConsultar : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoConsultaCPF>();
    const std::string cpf = Trim(Cmd().Params(0));
    std::string nascimento = Trim(Cmd().Params(1));
    const std::string captcha = Trim(Cmd().Params(2));
    if (cpf.empty()) throw Exception("CPF não informado.");
    if (!vero::foundation::ValidarCPF(cpf).empty()) throw Exception("CPF " + cpf + " inválido.");
    if (nascimento.empty()) throw Exception("Data Nascimento não informado.");
    if (captcha.empty()) throw Exception("Captcha não informado.");
    nascimento = vero::rtl::StringReplace(nascimento, "/", "", vero::rtl::ReplaceFlag::ReplaceAll);
    TZevoDavoraduVUZ& c = o.ConsultaCPF();
    c.Consulta(cpf, nascimento, captcha, false);
    TLibConsultaCPFConsulta r(o.TipoResposta(), TVozuLibCodificacao::codUTF8);
    r.Nome = c.Nome();
    r.Situacao = c.Situacao();
    r.Emissao = c.Emissao();
    r.CodCtrlControle = c.CodCtrlControle();
    r.DigitoVerificador = c.DigitoVerificador();
    r.DataInscricao = c.DataInscricao;
    Cmd().SetResposta("\r\n" + r.GerarTexto());
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"consultarcaptcha", CriarMetodo<TMetodoConsultarCaptcha>},
    {"consultar", CriarMetodo<TMetodoConsultar>},
};

}  // namespace

TVozuObjetoConsultaCPF::TVozuObjetoConsultaCPF(TMonitorConfig* config, TZevoDavoraduVUZ& cpf)
    : TVozuObjetoDFe(config, kMetodos), fCPF(&cpf) {}

TVozuLibRespostaTipo TVozuObjetoConsultaCPF::TipoResposta() const {
  return GetTipoResposta();
}

}  // namespace vero::services
