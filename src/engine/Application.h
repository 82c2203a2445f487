#pragma once
// The application object: the one object through which the platform starts the app and
// tells it about going to the background and back. The app derives from it; the platform
// start-up (the host here, the Java part's loader on a device) creates it through the
// app's start hook and then calls run().
namespace engine {

// The GL surface the app asks for before the view exists.
struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
};

class Application {
 public:
  // The one instance (null before the app's start hook has created it).
  static Application* getInstance();
  // Deletes the instance (tests, and the end of the host's run).
  static void destroyInstance();

  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Asks for the context attributes, then runs the launch. Returns the launch's result.
  bool run();

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static const GLContextAttrs& getGLContextAttrs();

 protected:
  Application();
};

}  // namespace engine
